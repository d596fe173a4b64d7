/*
 * Builds the window that holds the note-on and note-off translation panels (entries 0 and 1). Once
 * the skinned window exists, an inner panel is created as its child, and both panels are added to
 * it and shown.
 */
#include "gui/screens/midiinput/NoteSettingsWindow.h"

#include "gui/screens/midiinput/MidiInputPanel.h"

namespace Gui::MidiInput
{
NoteSettingsWindow::NoteSettingsWindow(MidiInputPanel& owner)
    : innerPanel(owner.getGui(), false, 0, false)
    , noteOnPanel(owner, "Note On Translation:", 0)
    , noteOffPanel(owner, "Note Off Translation:", 1)
{
}

void NoteSettingsWindow::create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y)
{
    SkinWindow::create(instance, parent, skinner, x, y);
    // Without a window, neither the inner panel nor the translation panels are created.
    if (getWindow() == nullptr)
        return;
    SetWindowTextA(getWindow(), "Gui::MidiInput::NoteSettingsWindow");
    innerPanel.createWnd(instance, getWindow());
    innerPanel.add(noteOnPanel);
    innerPanel.add(noteOffPanel);
    noteOnPanel.show(true);
    noteOffPanel.show(true);
    innerPanel.show(true);
}
}  // namespace Gui::MidiInput
