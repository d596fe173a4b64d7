#pragma once

#include "base/Win32.h"

namespace Backend
{
namespace Oscillators
{
class OscList;

// The window messages of the oscillators' block, which the oscillators screen's manager
// (Gui::Oscillators::OscGuiMessageManager) handles. Payloads are heap copies that the screen takes with
// WindowsLib::takeWindowPayload; GuiMessageBlock::freePayload frees those of a message nobody handles. Each
// is posted once, only to a window (a null handle posts nothing and copies nothing), and never waited for.
// The posts are defined with the oscillators, whose types the payloads are.
namespace OscGuiMessages
{
const UINT BLOCK_START = WM_APP + 2700;

// lParam: OscList.
const UINT MSG_SET_OSC_LIST = WM_APP + 2701;
// wParam: id; lParam: playing.
const UINT MSG_SET_OSC_PLAYING = WM_APP + 2702;
// wParam: id; lParam: speed in ticks.
const UINT MSG_SET_OSC_SPEED = WM_APP + 2704;
// wParam: id; lParam: the TimeIntervalType value.
const UINT MSG_SET_OSC_SPEED_MODE = WM_APP + 2705;
// wParam: id; lParam: 1 selected, 0 not.
const UINT MSG_DATA_SELECT_OSC = WM_APP + 2706;
// wParam: id; lParam: the last value sent. Posted by the engine: on the clock thread after each time slice
// for the oscillators whose value changed in it, on the engine thread when playing starts or stops.
const UINT MSG_SET_OSC_VALUE = WM_APP + 2707;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = WM_APP + 2708;

void postOscList(HWND window, const OscList& list);
// wParam: the oscillator's id, lParam: the value; allocates nothing. True when the window's queue took it.
bool postOscValue(HWND window, UINT message, int id, int value);
}  // namespace OscGuiMessages
}  // namespace Oscillators
}  // namespace Backend
