#pragma once

#include "base/Win32.h"

class SelectControlType;

namespace Backend
{
namespace Controls
{

// Window messages to the GUI's controls screen (Gui::Controls::ControlGuiMessageManager). Posted only to a
// window: with a null window nothing is posted.
namespace ControlGuiPosts
{
const UINT MSG_SELECT_CONTROL = WM_APP + 1205;

// wParam: the mode; lParam: the cell's key (sign-extended).
void postSelectControl(HWND window, const SelectControlType& which);
}  // namespace ControlGuiPosts

}  // namespace Controls
}  // namespace Backend
