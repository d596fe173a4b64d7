/*
 * Runs the lower part of the joystick screen: the name of the selected element, the number of the
 * function entry in use, and previous/next arrows to move between entries. Under the name row it
 * hosts an axis dialog and a button window, showing the one that matches the kind of the first
 * selected element and fitting its own height to it. The entry index is shared state that other
 * panels reset through setFunctionIndex; the arrows' enabled and selected states are worked out
 * from whether the current and neighbouring entries hold a function.
 */
#include "gui/screens/joystick/SettingsPanel.h"

#include "base/PelGuiIF.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/JoystickResources.h"

#include <algorithm>
#include <string>

namespace Gui::Joystick
{
using Backend::Joystick::JoyElementId;

namespace
{
// Top of both child parts, below the name row.
const int CHILD_Y = 28;

bool isVisible(HWND window)
{
    return window != nullptr && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// False for any index outside the list, including -1, so callers can probe i - 1 and i + 1 freely.
template <class List, class Check> bool entryHolds(const List& list, int index, Check&& check)
{
    return index >= 0 && index < static_cast<int>(list.size()) && check(list[static_cast<size_t>(index)]);
}
}  // namespace

SettingsPanel::SettingsPanel(JoystickPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_JOYSTICK_SETTINGS, true)
    , screen(owner)
    , axisDialog(owner)
    , buttonWindow(owner)
    , previousButton(this, &owner.getGui(), false, false)
    , nextButton(this, &owner.getGui(), false, false)
{
}

void SettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    // The template's size before children are added is the base height in adaptHeight.
    GetWindowRect(dialog, &baseRect);
    SetWindowTextA(dialog, "Gui::Joystick::SettingsPanel");
    previousButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_PREVIOUS));
    nextButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_NEXT));
    const WPARAM bigFont = reinterpret_cast<WPARAM>(gui->getGdiManager().getBigFont().getHandle());
    SendMessageA(previousButton.getWindow(), WM_SETFONT, bigFont, TRUE);
    SendMessageA(nextButton.getWindow(), WM_SETFONT, bigFont, TRUE);
    axisDialog.create(dialog, skinner, 0, CHILD_Y);
    buttonWindow.create(instance, dialog, skinner, 0, CHILD_Y);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_JOY_ENTRY_NUMBER), "TEXT", true);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_JOY_ELEMENT_NAME), "TEXT", true);
    WindowProperties::setInt(previousButton.getWindow(), "HELP", IDS_JOY_PREVIOUS_HELP);
    WindowProperties::setInt(nextButton.getWindow(), "HELP", IDS_JOY_NEXT_HELP);
    // Starts on the first entry and sets the arrows' states.
    setFunctionIndex(0);
}

void SettingsPanel::setFunctionIndex(int index)
{
    functionIndex = index;
    updateArrows();
    if (getWindow() != nullptr)
        SetDlgItemTextA(getWindow(), IDC_JOY_ENTRY_NUMBER, std::to_string(index + 1).c_str());
}

void SettingsPanel::refresh()
{
    const JoyElementId first = screen.getFirstSelected();
    // With nothing selected the panel is left as it was; the main panel hides it then.
    if (!first.selectsAxis() && !first.selectsButton())
        return;
    showElementName();
    updateArrows();
    if (first.selectsButton())
    {
        ShowWindow(axisDialog.getWindow(), SW_HIDE);
        // SW_SHOWNA shows the part without activating it.
        ShowWindow(buttonWindow.getWindow(), SW_SHOWNA);
        buttonWindow.refresh();
    }
    else
    {
        ShowWindow(buttonWindow.getWindow(), SW_HIDE);
        ShowWindow(axisDialog.getWindow(), SW_SHOWNA);
        axisDialog.refresh();
    }
    adaptHeight();
}

void SettingsPanel::showElementName()
{
    if (getWindow() == nullptr)
        return;
    const std::string name =
        screen.getPicture().isMultipleSelected() ? "-----" : getElementName(screen.getFirstSelected());
    SetDlgItemTextA(getWindow(), IDC_JOY_ELEMENT_NAME, name.c_str());
}

void SettingsPanel::updateArrows()
{
    const int i = functionIndex;
    const JoyElementId first = screen.getFirstSelected();
    bool found = false;
    bool current = false;
    bool previous = false;
    bool next = false;
    if (first.selectsAxis())
    {
        if (const auto* axis = screen.getAxes().find(first.axis))
        {
            const auto valid = [](const Backend::Joystick::AxisFunction& f) { return f.midiEvent.isValid(); };
            found = true;
            // Example: valid events in entries 0 and 1 with i = 1 give current and previous true,
            // next false.
            current = entryHolds(axis->functions, i, valid);
            previous = i > 0 && entryHolds(axis->functions, i - 1, valid);
            next = entryHolds(axis->functions, i + 1, valid);
        }
    }
    else if (first.selectsButton())
    {
        if (const auto* button = screen.getButtons().find(first.button))
        {
            const auto assigned = [](const Backend::ButtonConfiguration::ButtonFunction& f) {
                return f.isAssigned();
            };
            found = true;
            current = entryHolds(button->getEntries(), i, assigned);
            previous = i > 0 && entryHolds(button->getEntries(), i - 1, assigned);
            next = entryHolds(button->getEntries(), i + 1, assigned);
        }
    }
    const struct
    {
        Button& button;
        bool selected;
        bool enabled;
    } arrows[] = {{previousButton, previous, i > 0}, {nextButton, next, current}};
    for (const auto& arrow : arrows)
    {
        const HWND window = arrow.button.getWindow();
        if (window == nullptr)
            continue;
        WindowProperties::setFlag(window, "SELECTED", arrow.selected);
        // Without a map entry for the element the enabled state is left as it was.
        if (found)
            EnableWindow(window, arrow.enabled ? TRUE : FALSE);
        // Repainted at once so the changed flag shows.
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    }
}

void SettingsPanel::adaptHeight()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    HWND shown = nullptr;
    if (isVisible(axisDialog.getWindow()))
        shown = axisDialog.getWindow();
    else if (isVisible(buttonWindow.getWindow()))
        shown = buttonWindow.getWindow();
    int total = baseRect.bottom - baseRect.top;
    if (shown != nullptr)
    {
        // The part below the name row starts under the row, which may come out taller than the template's
        // own height: the panel reaches down to the part's bottom edge at least.
        RECT part = {};
        GetWindowRect(shown, &part);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&part), 2);
        RECT client = {};
        GetClientRect(dialog, &client);
        RECT outer = {};
        GetWindowRect(dialog, &outer);
        // client.top is 0, so this is the frame's share of the height.
        const int frame = outer.bottom - outer.top - client.bottom;
        // Example: base 100, part from 30 to 130, frame 6 gives max(200, 136) = 200; base 40 with
        // the same part gives max(140, 136) = 140.
        total = std::max(total + part.bottom - part.top, part.bottom + frame);
    }
    modifyHeight(total);
    // A settings window as wide as the bordered template around it would reach past its frame.
    growToFitChildren(0);
}

bool SettingsPanel::canShowNextEntry() const
{
    // Only the part on show counts: the other one keeps the choice of an earlier selection.
    if (isVisible(axisDialog.getWindow()))
        return axisDialog.hasValidEvent();
    return isVisible(buttonWindow.getWindow()) && buttonWindow.hasSelectedFunction();
}

void SettingsPanel::buttonChanged(int id, bool)
{
    switch (id)
    {
    case IDC_JOY_PREVIOUS:
        // Previous never goes below entry 0; next moves only when the shown part has something in
        // the current entry.
        if (functionIndex > 0)
        {
            setFunctionIndex(functionIndex - 1);
            refresh();
        }
        break;
    case IDC_JOY_NEXT:
        if (canShowNextEntry())
        {
            setFunctionIndex(functionIndex + 1);
            refresh();
        }
        break;
    default:
        break;
    }
}

INT_PTR SettingsPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        // A child part changed size, so the panel re-fits its height.
        adaptHeight();
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Joystick
