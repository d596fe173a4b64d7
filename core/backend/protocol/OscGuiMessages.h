#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

namespace Backend::Oscillators
{
class OscList;

// The window messages of the oscillators' block, which the oscillators screen's manager
// (Gui::Oscillators::OscGuiMessageManager) handles. Payloads are heap copies that the screen takes with
// WindowsLib::takeWindowPayload; freePayload frees those of a message nobody handles. Each
// is posted once, only to a window (a null handle posts nothing and copies nothing), and never waited for.
// The posts are defined with the oscillators, whose types the payloads are.
namespace OscGuiMessages
{
// lParam: OscList.
const UINT MSG_SET_OSC_LIST = MessageBlocks::OSCILLATORS + 1;
// wParam: id; lParam: playing.
const UINT MSG_SET_OSC_PLAYING = MessageBlocks::OSCILLATORS + 2;
// wParam: id; lParam: speed in ticks.
const UINT MSG_SET_OSC_SPEED = MessageBlocks::OSCILLATORS + 4;
// wParam: id; lParam: the TimeIntervalType value.
const UINT MSG_SET_OSC_SPEED_MODE = MessageBlocks::OSCILLATORS + 5;
// wParam: id; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_OSC = MessageBlocks::OSCILLATORS + 6;
// wParam: id; lParam: the last value sent. Posted by the engine: on the clock thread after each time slice
// for the oscillators whose value changed in it, on the engine thread when playing starts or stops.
const UINT MSG_SET_OSC_VALUE = MessageBlocks::OSCILLATORS + 7;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::OSCILLATORS + 8;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::OSCILLATORS + 9;

void postOscList(HWND window, const OscList& list);
// wParam: the oscillator's id, lParam: the value; allocates nothing. True when the window's queue took it.
bool postOscValue(HWND window, UINT message, int id, int value);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace OscGuiMessages
}  // namespace Backend::Oscillators
