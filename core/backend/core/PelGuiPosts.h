#pragma once

#include "backend/engine/MidiInputPort.h"
#include "backend/engine/MidiOutputPort.h"
#include "base/Win32.h"

#include <string>
#include <vector>

class RelativeFixedValue;
class SelectType;

namespace Backend
{
struct Bank;
struct Program;

// The window messages through which the core tells the GUI's root window what changed. The numbers and
// payloads are those the GUI's core message manager (Gui::PelGuiMessageManager) handles; the GUI deletes
// the heap payloads. Each is posted once and only to a window: with a null window nothing is posted and no
// payload is made.
namespace PelGuiPosts
{
const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = WM_APP + 451;
const UINT MSG_DEFAULT_BANK_CHANGED = WM_APP + 452;
const UINT MSG_BANK_CHANGED = WM_APP + 453;
const UINT MSG_PROGRAM_CHANGED = WM_APP + 454;
const UINT MSG_PROGRAM_NAME_CHANGED = WM_APP + 455;
const UINT MSG_DISPLAY_NUMBERS_CHANGED = WM_APP + 456;
const UINT MSG_LARGE_DISPLAY_FONT_CHANGED = WM_APP + 457;
const UINT MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED = WM_APP + 458;
const UINT MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED = WM_APP + 459;
const UINT MSG_MOVE_WINDOW = WM_APP + 460;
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
const UINT MSG_MIDI_INPUT_PORTS_CHANGED = WM_APP + 487;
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

// The layers screen resolves the choice itself; wParam: a heap SelectType.
const UINT MSG_EDIT_SELECT_LAYER = WM_APP + 1954;

// wParam: the value (a bool as 0 or 1), lParam 0.
void postValue(HWND window, UINT message, int value);
// lParam: a heap copy of the text.
void postDefaultBankChanged(HWND window, const std::string& bankFile);
// lParam: a heap copy of the record.
void postBankChanged(HWND window, const Bank& bank);
void postProgramChanged(HWND window, const Program& program);
void postProgramNameChanged(HWND window, const Program& program);
// lParam: a heap copy of the list.
void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports);
void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports);
// wParam: a heap copy of x; lParam: a heap copy of y.
void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y);
void postEditSelectLayer(HWND window, const SelectType& which);
}  // namespace PelGuiPosts
}  // namespace Backend
