/*
 * Posts the focus message to the given window without waiting for it to be handled. The control
 * kind goes in wParam and the cell key in lParam, and a null window makes the call do nothing.
 */
#include "functions/selection/ControlFocusPost.h"

#include "base/SelectControlType.h"
#include "base/WindowPost.h"

namespace Backend::FunctionManagement::Functions
{

void ControlFocusPost::postSelectControl(HWND window, const SelectControlType& which)
{
    if (window != nullptr)
    {
        // The kind is widened through INT_PTR before it becomes the unsigned WPARAM.
        WindowsLib::postWindowMessage(window, MSG_SELECT_CONTROL,
                                      static_cast<WPARAM>(static_cast<INT_PTR>(which.getKind())),
                                      static_cast<LPARAM>(which.getCell().getKey()));
    }
}

}  // namespace Backend::FunctionManagement::Functions
