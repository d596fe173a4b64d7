/*
 * Wraps three RadioButtons as one value. create must run before the other methods touch windows.
 * showValue and readValue map between the value and the checked button, while markMixed and
 * repaint keep the look in step.
 */
#include "gui/screens/functionsettings/RadioRow.h"

#include "gui/toolkit/WindowProperties.h"

namespace Gui::FunctionSettingsWindow
{
RadioRow::RadioRow(Button::Listener* listener, PelGuiIF* gui, int fallback)
    : buttons{RadioButton(listener, gui), RadioButton(listener, gui), RadioButton(listener, gui)}
    , fallbackIndex(fallback)
{
}

void RadioRow::create(HWND dialog, int firstId, int secondId, int thirdId)
{
    const int ids[3] = {firstId, secondId, thirdId};
    for (int i = 0; i < 3; ++i)
        buttons[i].createFromPlaceholder(GetDlgItem(dialog, ids[i]));
    // Each button joins the group of each, itself included, so nine addToGroup calls tie the three
    // together.
    for (RadioButton& button : buttons)
        for (RadioButton& other : buttons)
            button.addToGroup(&other);
}

void RadioRow::showValue(int value)
{
    // Example: with fallback 2, the value 5 or -1 checks the third button.
    const int index = value >= 0 && value < 3 ? value : fallbackIndex;
    buttons[index].setChecked(true);
}

int RadioRow::readValue() const
{
    // The lowest checked index wins; with none checked, the fallback is read.
    for (int i = 0; i < 3; ++i)
        if (buttons[i].isChecked())
            return i;
    return fallbackIndex;
}

bool RadioRow::hasId(int id) const
{
    for (const RadioButton& button : buttons)
        if (button.getId() == id)
            return true;
    return false;
}

void RadioRow::setVisible(bool visible)
{
    for (RadioButton& button : buttons)
        if (button.getWindow() != nullptr)
            ShowWindow(button.getWindow(), visible ? SW_SHOW : SW_HIDE);
}

void RadioRow::markMixed(bool mixed)
{
    for (RadioButton& button : buttons)
        WindowProperties::setFlag(button.getWindow(), "GRAYTEXT", mixed);
    // Repainted at once so the changed flag shows without waiting for the next paint.
    repaint();
}

void RadioRow::repaint()
{
    for (RadioButton& button : buttons)
        if (button.getWindow() != nullptr)
        {
            InvalidateRect(button.getWindow(), nullptr, TRUE);
            UpdateWindow(button.getWindow());
        }
}

}  // namespace Gui::FunctionSettingsWindow
