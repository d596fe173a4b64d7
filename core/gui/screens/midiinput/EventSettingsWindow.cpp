/*
 * Creates the skin window, then creates the inner panel inside it and places the event translation
 * panel in that, showing both; if the skin window fails to create, no children are made.
 */
#include "gui/screens/midiinput/EventSettingsWindow.h"

#include "gui/screens/midiinput/MidiInputPanel.h"

namespace Gui::MidiInput
{
EventSettingsWindow::EventSettingsWindow(MidiInputPanel& owner)
    : innerPanel(owner.getGui(), false, 0, false)
    , eventPanel(owner, "Event Translation:", 0)
{
}

void EventSettingsWindow::create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y)
{
    SkinWindow::create(instance, parent, skinner, x, y);
    if (getWindow() == nullptr)
        return;
    SetWindowTextA(getWindow(), "Gui::MidiInput::EventSettingsWindow");
    // The inner panel needs this window as its parent, so it can only be made after the null
    // check.
    innerPanel.createWnd(instance, getWindow());
    innerPanel.add(eventPanel);
    eventPanel.show(true);
    innerPanel.show(true);
}
}  // namespace Gui::MidiInput
