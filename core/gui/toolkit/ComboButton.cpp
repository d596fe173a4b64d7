/*
 * Implements a self-painted child button that shows one entry of labels at a time. A left click
 * moves index to the next label, wrapping to the first, then repaints and posts COMBOBUTTONCHANGED
 * to the parent with the control ID in lParam. The fill colour tells the first label apart from
 * the others. UD_GETTEXTBOX lets a caller read the rectangle, font and text of the label on show.
 */
#include "gui/toolkit/ComboButton.h"

#include "base/Cursor.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/SelectedObject.h"
#include "base/Trace.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

namespace Gui
{
const char* const ComboButton::WINDOW_CLASS = "PELComboButton_Quenby2008";

ComboButton::ComboButton(Gui::PelGuiIF* pelGui)
    : gui(pelGui)
{
}

void ComboButton::create(HINSTANCE instance, HWND parent, int x, int y, int width, int height)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle());
    // Every instance takes the same CONTROL_ID, which advance posts and getId returns.
    id = CONTROL_ID;
    createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
}

void ComboButton::advance()
{
    if (labels.empty())
        return;
    const int previous = index;
    // The index wraps after the last label: with three labels, index 2 becomes 0. With a single
    // label the index stays 0, so nothing repaints, yet the parent is still told.
    index = index + 1 >= static_cast<int>(labels.size()) ? 0 : index + 1;
    if (index != previous)
        InvalidateRect(getWindow(), nullptr, TRUE);
    PostMessageA(GetParent(getWindow()), WidgetMessages::COMBOBUTTONCHANGED, 0, id);
}

void ComboButton::paint()
{
    const HWND hwnd = getWindow();
    const WindowsLib::PaintDc dc(hwnd);
    if (!dc || gui == nullptr)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    // A GRAYTEXT button is filled split between the two button colours. Otherwise index 0 or below
    // shows the unselected colour, and every later label shows the selected colour.
    if (WindowProperties::hasFlag(hwnd, "GRAYTEXT"))
        WindowText::fillClientRectSplit(dc.get(), hwnd, gdi.getUnselectedButtonBrush(),
                                        gdi.getSelectedButtonBrush());
    else
        WindowText::fillClientRect(dc.get(), hwnd,
                                   index <= 0 ? gdi.getUnselectedButtonBrush().getHandle()
                                              : gdi.getSelectedButtonBrush().getHandle());
    // For an index outside labels, only the background is drawn.
    if (index < 0 || static_cast<size_t>(index) >= labels.size())
        return;
    RECT client = {};
    GetClientRect(hwnd, &client);
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextColor(dc.get(), GdiManager::BLACK);
    const WindowsLib::SelectedObject font(dc.get(), gdi.getFont3().getHandle());
    DrawTextA(dc.get(), labels[static_cast<size_t>(index)].c_str(), -1, &client,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

LRESULT ComboButton::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::UD_GETTEXTBOX)
    {
        // Only wParam 0 is answered. A reply of 0 means no box was filled, and 1 means rect, font
        // and text were set.
        if (wParam != 0 || gui == nullptr || index < 0 || static_cast<size_t>(index) >= labels.size())
            return 0;
        auto& box = *reinterpret_cast<WidgetMessages::TextBox*>(lParam);
        GetClientRect(hwnd, &box.rect);
        box.font = gui->getGdiManager().getFont3().getHandle();
        box.text = labels[static_cast<size_t>(index)];
        return 1;
    }
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // paint fills the whole client area, so no separate erase is needed.
        return 1;
    case WM_RBUTTONDOWN:
        return 0;
    case WM_NCHITTEST:
        if (gui != nullptr)
            gui->displayHelp(hwnd);
        // Control falls through to DefWindowProcA, so the hit-test result stays the default one.
        break;
    case WM_LBUTTONDOWN:
        advance();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace Gui
