#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

class SelectControlType;

namespace Backend::FunctionManagement::Functions
{

// The window message that puts the keyboard focus on a control of the controls screen. The SetWidgetFocus
// function and translation post it themselves, not the controls component, so it lives below both; the
// controls' messages (ControlGuiMessages) name it with theirs.
class ControlFocusPost
{
  public:
    // wParam: the SelectControlType kind; lParam: the cell's key (sign-extended).
    static constexpr UINT MSG_SELECT_CONTROL = MessageBlocks::CONTROLS + 5;

    // Only to a window: with a null window nothing is posted.
    static void postSelectControl(HWND window, const SelectControlType& which);
};

}  // namespace Backend::FunctionManagement::Functions
