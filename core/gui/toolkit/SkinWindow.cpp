/*
 * A skinned child window of its own class. It reports each resize to its parent as
 * MSG_SIZE_CHANGED and passes focus, help, keys and clicks up through SkinPanel's shared handling.
 */
#include "gui/toolkit/SkinWindow.h"

#include "base/Cursor.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/Skinner.h"

namespace Gui
{
const char* const SkinWindow::WINDOW_CLASS = "QuenbySkinWindow2008";

void SkinWindow::create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle(),
                                         reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // Skinning follows only a successful creation; a failed one leaves the skinner untouched.
    if (createWindow(0, WINDOW_CLASS, "", WS_CHILD, x, y, 0, 0, parent, nullptr, instance) != nullptr)
        skinner.skinWindow(getWindow());
}

LRESULT SkinWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
    {
        // The WM_SIZE lParam holds the width in the low word and the height in the high word; they
        // go on as wParam and lParam.
        SendMessageA(GetParent(hwnd), GuiMessages::MSG_SIZE_CHANGED, LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    LRESULT result = 0;
    if (SkinPanel::forwardToParent(hwnd, message, wParam, lParam, result))
        return result;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace Gui
