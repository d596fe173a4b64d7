#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/Win32.h"

#include <string>
#include <vector>

class RelativeFixedValue;

namespace Backend
{
struct Bank;
struct Program;

namespace MidiEngine
{
class PelMidiMessage;
}

// The window messages of the core's block that the core tells the GUI's root window with; the GUI's manager
// of the block (Gui::PelGuiMessageManager) handles them. Payloads are heap copies that the GUI takes with
// WindowsLib::takeWindowPayload; GuiMessageBlock::freePayload frees those of a message nobody handles. Each
// is posted once, only to a window (a null handle posts nothing and copies nothing), and never waited for.
namespace PelGuiMessages
{
const UINT BLOCK_START = WM_APP + 450;

// wParam: the flag (0 or 1), or the value; lParam 0.
const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = WM_APP + 451;
// lParam: std::string, the bank file.
const UINT MSG_DEFAULT_BANK_CHANGED = WM_APP + 452;
// lParam: Bank.
const UINT MSG_BANK_CHANGED = WM_APP + 453;
// lParam: Program.
const UINT MSG_PROGRAM_CHANGED = WM_APP + 454;
const UINT MSG_PROGRAM_NAME_CHANGED = WM_APP + 455;
const UINT MSG_DISPLAY_NUMBERS_CHANGED = WM_APP + 456;
const UINT MSG_LARGE_DISPLAY_FONT_CHANGED = WM_APP + 457;
const UINT MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED = WM_APP + 458;
const UINT MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED = WM_APP + 459;
// wParam: RelativeFixedValue x; lParam: RelativeFixedValue y.
const UINT MSG_MOVE_WINDOW = WM_APP + 460;
// The panels: "show" with the flag in wParam, "toggle" with 0.
const UINT MSG_SHOW_SYSTEM_PANEL = WM_APP + 461;
const UINT MSG_TOGGLE_SYSTEM_PANEL = WM_APP + 462;
const UINT MSG_SHOW_HELP = WM_APP + 463;
const UINT MSG_TOGGLE_HELP = WM_APP + 464;
const UINT MSG_SHOW_DISPLAY = WM_APP + 465;
const UINT MSG_TOGGLE_DISPLAY = WM_APP + 466;
const UINT MSG_SHOW_OSC = WM_APP + 467;
const UINT MSG_TOGGLE_OSC = WM_APP + 468;
const UINT MSG_SHOW_JOYSTICK = WM_APP + 469;
const UINT MSG_TOGGLE_JOYSTICK = WM_APP + 470;
const UINT MSG_SHOW_COMPUTER_INPUT = WM_APP + 471;
const UINT MSG_TOGGLE_COMPUTER_INPUT = WM_APP + 472;
const UINT MSG_SHOW_MIDI_INPUT = WM_APP + 473;
const UINT MSG_TOGGLE_MIDI_INPUT = WM_APP + 474;
const UINT MSG_SHOW_CONTROL = WM_APP + 475;
const UINT MSG_TOGGLE_CONTROL = WM_APP + 476;
const UINT MSG_SHOW_OUTPUT = WM_APP + 477;
const UINT MSG_TOGGLE_OUTPUT = WM_APP + 478;
const UINT MSG_SHOW_CC = WM_APP + 479;
const UINT MSG_TOGGLE_CC = WM_APP + 480;
const UINT MSG_SHOW_LAYER = WM_APP + 481;
const UINT MSG_TOGGLE_LAYER = WM_APP + 482;
const UINT MSG_SHOW_ZONE = WM_APP + 483;
const UINT MSG_TOGGLE_ZONE = WM_APP + 484;
const UINT MSG_SHOW_SAVE_DIALOG = WM_APP + 485;
// Posted by the engine for every message it plays: wParam and lParam are the packed message.
const UINT MSG_DISPLAY_MIDI_OUTPUT_EVENT = WM_APP + 486;
// lParam: std::vector<MidiInputPort>.
const UINT MSG_MIDI_INPUT_PORTS_CHANGED = WM_APP + 487;
// lParam: std::vector<MidiOutputPort>.
const UINT MSG_MIDI_OUTPUT_PORTS_CHANGED = WM_APP + 488;
const UINT MSG_DEFAULT_MIDI_OUTPUT_CHANGED = WM_APP + 489;
const UINT MSG_RESET_PEL = WM_APP + 490;
const UINT MSG_SHOW_PROGRAM_MENU = WM_APP + 491;
const UINT MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU = WM_APP + 492;
const UINT MSG_ALWAYS_ON_TOP_CHANGED = WM_APP + 493;
const UINT MSG_USE_SKIN_BORDER_CHANGED = WM_APP + 494;
const UINT MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED = WM_APP + 495;
const UINT MSG_RETRO_RECORD_ENABLED_CHANGED = WM_APP + 496;
const UINT MSG_MIDI_THRU_CHANGED = WM_APP + 497;
const UINT MSG_GLOBAL_KEYBOARD_CHANGED = WM_APP + 498;
const UINT MSG_MOUSE_SENSITIVITY_CHANGED = WM_APP + 499;
const UINT MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED = WM_APP + 500;

// wParam: the value (a bool as 0 or 1), lParam 0.
void postValue(HWND window, UINT message, int value);
void postDefaultBankChanged(HWND window, const std::string& bankFile);
void postBankChanged(HWND window, const Bank& bank);
void postProgramChanged(HWND window, const Program& program);
void postProgramNameChanged(HWND window, const Program& program);
void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports);
void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports);
void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y);
// On the clock thread: allocates nothing.
void postDisplayMidiOutputEvent(HWND window, const MidiEngine::PelMidiMessage& message);
}  // namespace PelGuiMessages
}  // namespace Backend
