/*
 * A Panel that its own Skinner skins when the window is created and releases when the panel is
 * destroyed. Its window and dialog procedures both hand focus and help requests, keys and left
 * clicks to the parent through forwardToParent. Hiding the panel posts a focus request to the
 * parent.
 */
#include "gui/toolkit/SkinPanel.h"

#include "gui/toolkit/GuiMessages.h"

namespace Gui
{
SkinPanel::SkinPanel(Gui::PelGuiIF& pelGui, bool withoutGap, int dialogTemplateId, bool withBorder)
    : Panel(withoutGap, dialogTemplateId, withBorder)
    , gui(&pelGui)
    , skinner(pelGui)
{
}

SkinPanel::~SkinPanel()
{
    // The skinner dies with the panel, so its pointer is taken off the window tree; the skinned
    // procedures then find no skinner and pass messages straight through.
    skinner.releaseWindow(getWindow());
}

bool SkinPanel::show(bool visible)
{
    const bool wasVisible = Panel::show(visible);
    // IsWindow guards a handle whose window is already gone.
    if (!visible && getWindow() != nullptr && IsWindow(getWindow()))
        PostMessageA(GetParent(getWindow()), GuiMessages::MSG_SET_FOCUS, 0, 0);
    return wasVisible;
}

void SkinPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    Panel::createWnd(instance, parentWindow);
    skinner.skinWindow(getWindow());
}

bool SkinPanel::forwardToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case GuiMessages::MSG_SET_FOCUS:
        // Posted, not sent, so the parent takes the focus after this message has returned.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        result = 0;
        return true;
    case GuiMessages::MSG_DISPLAY_HELP:
        PostMessageA(GetParent(hwnd), message, wParam, lParam);
        result = 0;
        return true;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
        // Sent, so the parent handles the key or click before the result 1 is returned.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        result = 1;
        return true;
    default:
        return false;
    }
}

LRESULT SkinPanel::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (forwardToParent(hwnd, message, wParam, lParam, result))
        return result;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

INT_PTR SkinPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (forwardToParent(hwnd, message, wParam, lParam, result))
        return result != 0 ? TRUE : FALSE;
    return FALSE;
}
}  // namespace Gui
