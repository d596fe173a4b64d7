#pragma once

#include "base/Win32.h"

// The window messages that the core's GUI sends or posts to the host's frame window, its parent.
namespace FrameMessages
{
// Sent: wParam the GUI's client width, lParam its height.
const UINT MSG_SIZE_CHANGED = WM_APP + 105;
// wParam: the new flag.
const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = WM_APP + 106;
const UINT MSG_ALWAYS_ON_TOP_CHANGED = WM_APP + 107;
const UINT MSG_USE_SKIN_BORDER_CHANGED = WM_APP + 108;
const UINT MSG_REPAINT_FRAME = WM_APP + 110;
const UINT MSG_UPDATE_TITLE = WM_APP + 111;
const UINT MSG_MIDI_THRU_CHANGED = WM_APP + 117;
const UINT MSG_GLOBAL_KEYBOARD_CHANGED = WM_APP + 118;
// wParam and lParam: the packed x and y (magnitude << 16, negative byte << 8, relative byte).
const UINT MSG_MOVE_WINDOW = WM_APP + 120;
}  // namespace FrameMessages
