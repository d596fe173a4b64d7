#pragma once

#include "gui/screens/midiinput/TranslationPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/SkinWindow.h"

namespace Gui::MidiInput
{
class MidiInputPanel;

// The note-on and note-off translation panels of the selected keys, one above the other, in a window sized
// to them.
class NoteSettingsWindow final : public SkinWindow
{
  public:
    explicit NoteSettingsWindow(MidiInputPanel& owner);
    void create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y) override;
    // The panel that holds the translation panels.
    HWND getPanelWindow() const { return innerPanel.getWindow(); }

    TranslationPanel& getNoteOnPanel() { return noteOnPanel; }
    TranslationPanel& getNoteOffPanel() { return noteOffPanel; }

  private:
    SkinPanel innerPanel;
    TranslationPanel noteOnPanel;
    TranslationPanel noteOffPanel;
};
}  // namespace Gui::MidiInput
