/*
 * Builds a window that holds one inner panel, with the down function panel stacked above the up
 * function panel, and sizes itself to that panel. initialize must run before create: create makes
 * the window and only then builds the children. refresh, output-list updates and batch clearing go
 * to the down panel first, then to the up panel.
 */
#include "gui/screens/joystick/ButtonSettingsWindow.h"

#include "gui/screens/joystick/JoystickPanel.h"

namespace Gui::Joystick
{
// The down panel is built with true and the up panel with false, which sets the side each panel
// edits and whether it shows REPEAT.
ButtonSettingsWindow::ButtonSettingsWindow(JoystickPanel& owner)
    : innerPanel(owner.getGui(), true, 0, false)
    , downPanel(owner, true)
    , upPanel(owner, false)
{
}

void ButtonSettingsWindow::initialize()
{
    downPanel.initialize();
    upPanel.initialize();
}

void ButtonSettingsWindow::create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y)
{
    SkinWindow::create(instance, parent, skinner, x, y);
    // If the base class made no window, there is nothing to hang the panels on, so no children are
    // built.
    if (getWindow() == nullptr)
        return;
    SetWindowTextA(getWindow(), "Gui::Joystick::ButtonSettingsWindow");
    createChildren(instance);
}

void ButtonSettingsWindow::createChildren(HINSTANCE instance)
{
    innerPanel.createWnd(instance, getWindow());
    innerPanel.add(downPanel);
    innerPanel.add(upPanel);
    downPanel.show(true);
    upPanel.show(true);
    innerPanel.show(true);
    // Runs after both panels are added and shown, so the inner panel already has its final size.
    fitToPanels();
}

void ButtonSettingsWindow::fitToPanels()
{
    if (getWindow() == nullptr || innerPanel.getWindow() == nullptr)
        return;
    RECT panel = {};
    GetWindowRect(innerPanel.getWindow(), &panel);
    RECT own = {};
    GetWindowRect(getWindow(), &own);
    // The size comes from the inner panel's screen rectangle; for example, a panel spanning 10 to
    // 310 gives a width of 300.
    const int width = panel.right - panel.left;
    const int height = panel.bottom - panel.top;
    // Resizes only on a real difference; SWP_NOMOVE keeps the position, so only width and height
    // change.
    if (width != own.right - own.left || height != own.bottom - own.top)
        SetWindowPos(getWindow(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ButtonSettingsWindow::refresh()
{
    downPanel.refresh();
    upPanel.refresh();
}

void ButtonSettingsWindow::updateMidiOutputList()
{
    downPanel.getSettingsWindow().midiSettingsDialog.updateMidiOutputList();
    upPanel.getSettingsWindow().midiSettingsDialog.updateMidiOutputList();
}

void ButtonSettingsWindow::clearBatches()
{
    downPanel.getSettingsWindow().clearBatch();
    upPanel.getSettingsWindow().clearBatch();
}

bool ButtonSettingsWindow::hasSelectedFunction() const
{
    // A negative index means the list has no choice, so this is true when at least one side has a
    // kind picked.
    return downPanel.getFunctionList().getSelectedIndex() >= 0 ||
           upPanel.getFunctionList().getSelectedIndex() >= 0;
}
}  // namespace Gui::Joystick
