#pragma once

#include "base/Win32.h"

// The GUI's private window messages that the toolkit posts and forwards (the GUI root's numbers).
namespace GuiMessages
{
// Posted to a parent, passed on upwards: the keyboard focus goes back to the GUI's main window.
const UINT MSG_SET_FOCUS = WM_APP + 101;
// Passed on to the parent until the GUI root shows the help of the control in lParam.
const UINT MSG_DISPLAY_HELP = WM_APP + 102;
// A child window's size changed: wParam width, lParam height.
const UINT MSG_SIZE_CHANGED = WM_APP + 105;
// The wheel message the GUI root sends to the window under the cursor (WM_MOUSEWHEEL's parameters).
const UINT MSG_MOUSE_WHEEL = WM_APP + 109;
}  // namespace GuiMessages
