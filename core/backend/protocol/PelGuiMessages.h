#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageBlocks.h"
#include "base/Win32.h"

#include <string>
#include <vector>

class RelativeFixedValue;

namespace Backend
{
enum class Setting : int;
struct Bank;
struct Program;

namespace MidiEngine
{
class PelMidiMessage;
}

// The window messages of the core's block that the core tells the GUI's root window with; the GUI's manager
// of the block (Gui::PelGuiMessageManager) handles them. Payloads are heap copies that the GUI takes with
// WindowsLib::takeWindowPayload; freePayload frees those of a message nobody handles. Each
// is posted once, only to a window (a null handle posts nothing and copies nothing), and never waited for.
namespace PelGuiMessages
{
// wParam: the flag (0 or 1), or the value; lParam 0.
const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = MessageBlocks::CORE + 1;
// lParam: std::string, the bank file.
const UINT MSG_DEFAULT_BANK_CHANGED = MessageBlocks::CORE + 2;
// lParam: Bank.
const UINT MSG_BANK_CHANGED = MessageBlocks::CORE + 3;
// lParam: Program.
const UINT MSG_PROGRAM_CHANGED = MessageBlocks::CORE + 4;
const UINT MSG_PROGRAM_NAME_CHANGED = MessageBlocks::CORE + 5;
const UINT MSG_DISPLAY_NUMBERS_CHANGED = MessageBlocks::CORE + 6;
const UINT MSG_LARGE_DISPLAY_FONT_CHANGED = MessageBlocks::CORE + 7;
const UINT MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED = MessageBlocks::CORE + 8;
const UINT MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED = MessageBlocks::CORE + 9;
// wParam: RelativeFixedValue x; lParam: RelativeFixedValue y.
const UINT MSG_MOVE_WINDOW = MessageBlocks::CORE + 10;
// The panels: "show" with the flag in wParam, "toggle" with 0.
const UINT MSG_SHOW_SYSTEM_PANEL = MessageBlocks::CORE + 11;
const UINT MSG_TOGGLE_SYSTEM_PANEL = MessageBlocks::CORE + 12;
const UINT MSG_SHOW_HELP = MessageBlocks::CORE + 13;
const UINT MSG_TOGGLE_HELP = MessageBlocks::CORE + 14;
const UINT MSG_SHOW_DISPLAY = MessageBlocks::CORE + 15;
const UINT MSG_TOGGLE_DISPLAY = MessageBlocks::CORE + 16;
const UINT MSG_SHOW_OSC = MessageBlocks::CORE + 17;
const UINT MSG_TOGGLE_OSC = MessageBlocks::CORE + 18;
const UINT MSG_SHOW_JOYSTICK = MessageBlocks::CORE + 19;
const UINT MSG_TOGGLE_JOYSTICK = MessageBlocks::CORE + 20;
const UINT MSG_SHOW_COMPUTER_INPUT = MessageBlocks::CORE + 21;
const UINT MSG_TOGGLE_COMPUTER_INPUT = MessageBlocks::CORE + 22;
const UINT MSG_SHOW_MIDI_INPUT = MessageBlocks::CORE + 23;
const UINT MSG_TOGGLE_MIDI_INPUT = MessageBlocks::CORE + 24;
const UINT MSG_SHOW_CONTROL = MessageBlocks::CORE + 25;
const UINT MSG_TOGGLE_CONTROL = MessageBlocks::CORE + 26;
const UINT MSG_SHOW_OUTPUT = MessageBlocks::CORE + 27;
const UINT MSG_TOGGLE_OUTPUT = MessageBlocks::CORE + 28;
const UINT MSG_SHOW_CC = MessageBlocks::CORE + 29;
const UINT MSG_TOGGLE_CC = MessageBlocks::CORE + 30;
const UINT MSG_SHOW_LAYER = MessageBlocks::CORE + 31;
const UINT MSG_TOGGLE_LAYER = MessageBlocks::CORE + 32;
const UINT MSG_SHOW_ZONE = MessageBlocks::CORE + 33;
const UINT MSG_TOGGLE_ZONE = MessageBlocks::CORE + 34;
const UINT MSG_SHOW_SAVE_DIALOG = MessageBlocks::CORE + 35;
// Posted by the engine for every message it plays: wParam and lParam are the packed message.
const UINT MSG_DISPLAY_MIDI_OUTPUT_EVENT = MessageBlocks::CORE + 36;
// lParam: std::vector<MidiInputPort>.
const UINT MSG_MIDI_INPUT_PORTS_CHANGED = MessageBlocks::CORE + 37;
// lParam: std::vector<MidiOutputPort>.
const UINT MSG_MIDI_OUTPUT_PORTS_CHANGED = MessageBlocks::CORE + 38;
const UINT MSG_DEFAULT_MIDI_OUTPUT_CHANGED = MessageBlocks::CORE + 39;
const UINT MSG_RESET_PEL = MessageBlocks::CORE + 40;
const UINT MSG_SHOW_PROGRAM_MENU = MessageBlocks::CORE + 41;
const UINT MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU = MessageBlocks::CORE + 42;
const UINT MSG_ALWAYS_ON_TOP_CHANGED = MessageBlocks::CORE + 43;
const UINT MSG_USE_SKIN_BORDER_CHANGED = MessageBlocks::CORE + 44;
const UINT MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED = MessageBlocks::CORE + 45;
const UINT MSG_RETRO_RECORD_ENABLED_CHANGED = MessageBlocks::CORE + 46;
const UINT MSG_MIDI_THRU_CHANGED = MessageBlocks::CORE + 47;
const UINT MSG_GLOBAL_KEYBOARD_CHANGED = MessageBlocks::CORE + 48;
const UINT MSG_MOUSE_SENSITIVITY_CHANGED = MessageBlocks::CORE + 49;
const UINT MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED = MessageBlocks::CORE + 50;
// Any other flag or number of the settings table that changed: wParam the Setting, lParam the value.
const UINT MSG_SETTING_CHANGED = MessageBlocks::CORE + 51;
// The answer to a step-sequence preset save: wParam the SaveResult; lParam std::string, the name.
const UINT MSG_SEQUENCE_PRESET_SAVED = MessageBlocks::CORE + 52;
// The block's last number in use: like its first it carries nothing.
const UINT MSG_LAST = MessageBlocks::CORE + 53;

// wParam: the value (a bool as 0 or 1), lParam 0.
void postValue(HWND window, UINT message, int value);
// The one echo of a changed flag or number, when its row is echoed: the setting's own message of those above
// with the value, or MSG_SETTING_CHANGED.
void postSettingChanged(HWND window, Setting setting, int value);
// The setting whose own change message this is, or false.
bool settingOfMessage(UINT message, Setting& setting);
void postDefaultBankChanged(HWND window, const std::string& bankFile);
void postBankChanged(HWND window, const Bank& bank);
void postProgramChanged(HWND window, const Program& program);
void postProgramNameChanged(HWND window, const Program& program);
void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports);
void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports);
void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y);
void postSequencePresetSaved(HWND window, int result, const std::string& name);
// On the clock thread: allocates nothing.
void postDisplayMidiOutputEvent(HWND window, const MidiEngine::PelMidiMessage& message);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace PelGuiMessages
}  // namespace Backend
