#pragma once

#include "gui/screens/midiinput/EventSettingsWindow.h"
#include "gui/screens/midiinput/NoteSettingsWindow.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::MidiInput
{
class MidiInputPanel;

// The lower part of the MIDI-input screen, shown while an event is selected: the event's name, "<" and ">"
// around the translation index that all translation panels show, and below them the event window (one
// translation panel) or, for a key, the note window (the note-on and note-off panels).
class SettingsPanel final : public SkinPanel, public Button::Listener
{
  public:
    explicit SettingsPanel(MidiInputPanel& owner);
    ~SettingsPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void buttonChanged(int id, bool checked) override;

    void setTranslationIndex(int index);
    int getTranslationIndex() const { return translationIndex; }
    void refresh();
    void updateEventName();
    void updateArrowButtons();
    void adjustHeight();
    // The fixed lists of the three translation panels, before any window exists.
    void initialize();
    void updateMidiOutputList();
    // Every translation panel forgets the translations its editor points at.
    void clearBatches();

    TranslationPanel& getEventPanel() { return eventWindow.getEventPanel(); }
    TranslationPanel& getNoteOnPanel() { return noteWindow.getNoteOnPanel(); }
    TranslationPanel& getNoteOffPanel() { return noteWindow.getNoteOffPanel(); }
    EventSettingsWindow& getEventWindow() { return eventWindow; }
    NoteSettingsWindow& getNoteWindow() { return noteWindow; }
    Button& getPreviousButton() { return previousButton; }
    Button& getNextButton() { return nextButton; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // The first selected event has a translation other than the default at the index.
    bool hasUsedEntry(int index);

    MidiInputPanel& screen;
    int translationIndex = 0;
    NoteSettingsWindow noteWindow;
    EventSettingsWindow eventWindow;
    int templateHeight = -1;
    Button previousButton;
    Button nextButton;
};
}  // namespace Gui::MidiInput
