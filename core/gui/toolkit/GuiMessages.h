#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

// The GUI's private window messages that the toolkit posts and forwards (the GUI root's numbers).
namespace Gui::GuiMessages
{
// Posted to a parent, passed on upwards: the keyboard focus goes back to the GUI's main window.
const UINT MSG_SET_FOCUS = MessageBlocks::LOCAL + 1;
// Passed on to the parent until the GUI root shows the help of the control in lParam.
const UINT MSG_DISPLAY_HELP = MessageBlocks::LOCAL + 2;
// A child window's size changed: wParam width, lParam height.
const UINT MSG_SIZE_CHANGED = MessageBlocks::LOCAL + 5;
// The wheel message the GUI root sends to the window under the cursor (WM_MOUSEWHEEL's parameters).
const UINT MSG_MOUSE_WHEEL = MessageBlocks::LOCAL + 9;
}  // namespace Gui::GuiMessages
