/*
 * Posts MSG_SELECT_CONTROL to the controls screen's window with PostMessageA, with the kind in
 * wParam and the cell key in lParam; a null window posts nothing.
 */
#include "functions/selection/ControlGuiPosts.h"

#include "base/SelectControlType.h"

namespace Backend
{
namespace Controls
{
namespace ControlGuiPosts
{

void postSelectControl(HWND window, const SelectControlType& which)
{
    if (window != nullptr)
    {
        PostMessageA(window, MSG_SELECT_CONTROL, static_cast<WPARAM>(static_cast<INT_PTR>(which.getKind())),
                     static_cast<LPARAM>(which.getCell().getKey()));
    }
}

}  // namespace ControlGuiPosts
}  // namespace Controls
}  // namespace Backend
