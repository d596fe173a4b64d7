#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

// The window messages that the core's GUI sends or posts to the host's frame window, its parent.
namespace FrameMessages
{
// Sent: wParam the GUI's client width, lParam its height.
const UINT MSG_SIZE_CHANGED = MessageBlocks::LOCAL + 5;
// wParam: the new flag.
const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = MessageBlocks::LOCAL + 6;
const UINT MSG_ALWAYS_ON_TOP_CHANGED = MessageBlocks::LOCAL + 7;
const UINT MSG_USE_SKIN_BORDER_CHANGED = MessageBlocks::LOCAL + 8;
const UINT MSG_REPAINT_FRAME = MessageBlocks::LOCAL + 10;
const UINT MSG_UPDATE_TITLE = MessageBlocks::LOCAL + 11;
const UINT MSG_MIDI_THRU_CHANGED = MessageBlocks::LOCAL + 17;
const UINT MSG_GLOBAL_KEYBOARD_CHANGED = MessageBlocks::LOCAL + 18;
// wParam and lParam: the packed x and y (magnitude << 16, negative byte << 8, relative byte).
const UINT MSG_MOVE_WINDOW = MessageBlocks::LOCAL + 20;
}  // namespace FrameMessages
