/*
 * Subclasses an existing edit field so that it acts as a combo box. attach swaps in subclassProc,
 * which finds the object through a window property and sends every message to windowProc. Clicks
 * open a PopupMenu built from the items, and the wheel steps through the enabled items; both paths
 * go through choose, which asks the parent through validate before setSelectedIndex posts the
 * change. popupOpen and CLOSED_TIMER together stop the click that dismisses the list from opening
 * it again. detach, called on destruction or WM_DESTROY, puts the edit's own procedure back.
 */
#include "gui/toolkit/ComboBox.h"

#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WidgetMessages.h"

#include <cstdlib>

namespace Gui
{
namespace
{
// The edit's own procedure is also kept on the window, so subclassProc can still forward messages
// when it finds no object.
const char* const PREVIOUS_PROC_PROPERTY = "COMBO_PROP";
// Clears popupOpen after the list closed, so the click that closed it does not open it again.
const UINT_PTR CLOSED_TIMER = 0;
const UINT CLOSED_DELAY_MS = 20;
}  // namespace

const char* const ComboBox::WINDOW_PROPERTY = "ComboBox";

ComboBox::ComboBox(GdiManager& gdiManager)
    : gdi(&gdiManager)
{
}

ComboBox::~ComboBox()
{
    // A field that outlives the object gets its own procedure back.
    detach();
}

void ComboBox::attach(HWND edit, int columnLength)
{
    // A null edit is ignored, and so is a second attach while a field is attached.
    if (edit == nullptr || window != nullptr)
        return;
    window = edit;
    // ControlPainter::handleCtlColor reads a TEXT flag on non-edit controls when it chooses the
    // text colour.
    SetPropA(edit, "TEXT", reinterpret_cast<HANDLE>(1));
    itemsPerColumn = columnLength;
    leftClickOpens = true;
    // The object pointer goes on the window before the procedure is swapped, so the first message
    // that reaches subclassProc already finds it.
    SetPropA(edit, WINDOW_PROPERTY, this);
    previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboBox::subclassProc)));
    SetPropA(edit, PREVIOUS_PROC_PROPERTY, reinterpret_cast<HANDLE>(previousProc));
}

void ComboBox::detach()
{
    if (window == nullptr)
        return;
    // The procedure is put back only while the window exists and its property still points at this
    // object; in every case the handle is dropped.
    if (IsWindow(window) && GetPropA(window, WINDOW_PROPERTY) == this)
    {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
        RemovePropA(window, PREVIOUS_PROC_PROPERTY);
        RemovePropA(window, WINDOW_PROPERTY);
    }
    window = nullptr;
}

void ComboBox::clear()
{
    items.clear();
}

void ComboBox::addItem(const std::string& key, const std::string& text)
{
    Item item;
    // position equals the item's index in items; showPopup turns it into the menu command ID
    // position + 1.
    item.position = static_cast<int>(items.size());
    item.key = key;
    item.text = text;
    items.push_back(item);
}

void ComboBox::addItem(int key, const std::string& text)
{
    addItem(std::to_string(key), text);
}

void ComboBox::addItem(int key, int text)
{
    addItem(std::to_string(key), std::to_string(text));
}

void ComboBox::setItemEnabled(int index, bool enabled)
{
    if (index >= 0 && static_cast<size_t>(index) < items.size())
        items[static_cast<size_t>(index)].enabled = enabled;
}

void ComboBox::setSelectedIndex(int index, bool notify)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
    {
        selectedIndex = -1;
        if (window != nullptr)
            SetWindowTextA(window, "");
    }
    else
    {
        selectedIndex = index;
        if (window != nullptr)
            SetWindowTextA(window, items[static_cast<size_t>(index)].text.c_str());
    }
    // The change is posted, not sent, so the parent handles UD_COMBOBOXCHANGE after the current
    // message; wParam is the field and lParam its control ID.
    if (notify && window != nullptr)
        PostMessageA(GetParent(window), WidgetMessages::UD_COMBOBOXCHANGE, reinterpret_cast<WPARAM>(window),
                     GetDlgCtrlID(window));
}

void ComboBox::setSelectedKey(const std::string& key)
{
    // If two items share a key, the first one wins; a key that is not found clears the selection.
    // Neither case notifies the parent.
    for (const Item& item : items)
        if (item.key == key)
        {
            setSelectedIndex(item.position, false);
            return;
        }
    setSelectedIndex(-1, false);
}

void ComboBox::setSelectedInt(int key)
{
    setSelectedKey(std::to_string(key));
}

std::string ComboBox::getSelectedKey() const
{
    if (selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= items.size())
        return "";
    return items[static_cast<size_t>(selectedIndex)].key;
}

int ComboBox::getSelectedInt() const
{
    // atoi gives 0 for an empty or non-numeric key, so having no selection reads as 0.
    return std::atoi(getSelectedKey().c_str());
}

bool ComboBox::validate(int index) const
{
    // The parent gets the control ID and the proposed index; only a reply of 0 lets the choice go
    // through.
    return SendMessageA(GetParent(window), WidgetMessages::UD_COMBOBOXVALIDATE, GetDlgCtrlID(window),
                        index) == 0;
}

void ComboBox::choose(int index)
{
    if (validate(index))
        setSelectedIndex(index, true);
}

void ComboBox::showPopupBelow()
{
    if (window == nullptr)
        return;
    // popupOpen stays true for 20 ms after the list closes, so this is the click that closed it.
    // The list does not reopen, and a field with a READONLY property hands focus to its parent.
    if (popupOpen)
    {
        if (GetPropA(window, "READONLY") != nullptr)
            SetFocus(GetParent(window));
        return;
    }
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    showPopup(bounds.left, bounds.bottom);
}

void ComboBox::showPopup(int x, int y)
{
    if (window == nullptr)
        return;
    PopupMenu menu(*gdi);
    menu.setItemsPerColumn(itemsPerColumn);
    // Command IDs start at 1 so that a choice of 0 or less means the list was dismissed. For
    // example, the third item, at position 2, has ID 3, and a choice of 3 maps back to index 2.
    for (const Item& item : items)
        menu.addItem(item.text, static_cast<unsigned>(item.position + 1));
    menu.setSelectedIndex(selectedIndex);
    for (const Item& item : items)
        if (!item.enabled)
            EnableMenuItem(menu.getMenu(), static_cast<UINT>(item.position + 1), MF_BYCOMMAND | MF_GRAYED);

    popupOpen = true;
    const int choice = menu.show(GetParent(window), x, y);
    // menu.show has returned the choice, so the list is closed; the timer clears popupOpen only
    // after the closing click has been handled.
    SetTimer(window, CLOSED_TIMER, CLOSED_DELAY_MS, nullptr);
    if (choice <= 0 || static_cast<size_t>(choice) > items.size())
        return;
    const int index = choice - 1;
    // A disabled item is greyed in the menu and is also checked here before choose.
    if (items[static_cast<size_t>(index)].enabled)
        choose(index);
}

void ComboBox::handleWheel(WPARAM wParam)
{
    // A negative delta moves down the list and a positive one moves up. Disabled items are
    // skipped, and running off either end does nothing, with no wraparound. For example, with five
    // items, selectedIndex 1 and items 2 and 3 disabled, turning the wheel down skips 2 and 3 and
    // chooses 4. With nothing selected, turning it down tries item 0.
    const int delta = static_cast<short>(HIWORD(wParam));
    const int step = delta < 0 ? 1 : -1;
    int index = selectedIndex + step;
    while (index >= 0 && static_cast<size_t>(index) < items.size() &&
           !items[static_cast<size_t>(index)].enabled)
        index += step;
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return;
    choose(index);
}

LRESULT ComboBox::callPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (previousProc == nullptr)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return CallWindowProcA(previousProc, hwnd, message, wParam, lParam);
}

LRESULT ComboBox::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Keys go on up to the GUI root, which plays them.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (!clickable)
            return 0;
        // A right click always opens the list; a left click opens it once attach has set
        // leftClickOpens.
        if (message == WM_RBUTTONDOWN || leftClickOpens)
        {
            showPopupBelow();
            return 0;
        }
        return callPrevious(hwnd, message, wParam, lParam);
    case WM_MOUSEWHEEL:
    case GuiMessages::MSG_MOUSE_WHEEL:
        handleWheel(wParam);
        return 0;
    case WM_TIMER:
        if (wParam == CLOSED_TIMER)
        {
            popupOpen = false;
            KillTimer(hwnd, CLOSED_TIMER);
        }
        // Every timer message, the closing one included, still reaches the edit's own procedure.
        return callPrevious(hwnd, message, wParam, lParam);
    case WM_DESTROY: {
        // The procedure is copied before detach restores it, and WM_DESTROY then goes straight to
        // that copy, so the edit still sees its own destruction.
        const WNDPROC previous = previousProc;
        detach();
        return CallWindowProcA(previous, hwnd, message, wParam, lParam);
    }
    default:
        return callPrevious(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ComboBox::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<ComboBox*>(GetPropA(hwnd, WINDOW_PROPERTY));
    // When the window has no object, messages go to the procedure stored on the window, or to
    // DefWindowProcA if none is stored.
    if (self == nullptr)
    {
        const auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, PREVIOUS_PROC_PROPERTY));
        return previous != nullptr ? CallWindowProcA(previous, hwnd, message, wParam, lParam)
                                   : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return self->windowProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui
