#pragma once

#include "gui/screens/translationsettings/TranslationSettingsWindow.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"
#include "midiinput/factory/TranslationEnumerator.h"
#include "midiinput/model/DoNothing.h"
#include "midiinput/model/MidiEvent.h"

#include <string>
#include <vector>

namespace Backend::MidiInput
{
class MidiEventConfiguration;
}  // namespace Backend::MidiInput

namespace Gui::MidiInput
{
class MidiInputPanel;

// One entry (the settings panel's translation index) of the translation lists of the selected events: its
// kind, its condition, and under them the translation settings editor of the kind. A change goes into every
// selected event's configuration and is posted at once. The note-off panel (which 1) edits the note-off
// configurations of the selected keys; the others the selected events' own.
class TranslationPanel final : public SkinPanel,
                               public Backend::MidiInput::TranslationManagement::TranslationEnumerator
{
  public:
    TranslationPanel(MidiInputPanel& owner, const std::string& caption, int which);
    ~TranslationPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void addTranslationType(
        const Backend::MidiInput::TranslationManagement::TranslationTypeInfo& info) override;

    // The fixed lists, before the window exists.
    void initialize();
    void refresh();
    bool hasMixedTranslationKinds();
    void markMixedValues();
    void updateMidiOutputList() { settingsWindow.updateMidiOutputList(); }
    // The editor forgets the translations it points at.
    void clearBatch() { settingsWindow.clearBatch(); }

    // The events this panel edits, in selection order.
    std::vector<Backend::MidiInput::MidiEvent> getEvents();

    ComboBox& getKindList() { return kindList; }
    ComboBox& getSourceList() { return sourceList; }
    ComboBox& getOperatorList() { return operatorList; }
    TranslationSettingsWindow::TranslationSettingsWindow& getSettingsWindow() { return settingsWindow; }
    int getWhich() const { return which; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void handleTranslationKindChanged();
    // Sets one field of the condition of every event that has an entry at the index, then posts them.
    template <class Set> void changeCondition(int itemId, Set set, bool echo);
    Backend::MidiInput::TranslationManagement::Translation* entryOf(
        const Backend::MidiInput::MidiEventConfiguration& configuration) const;

    MidiInputPanel& screen;
    std::string caption;
    ComboBox kindList;
    ComboBox sourceList;
    ComboBox operatorList;
    int which;
    TranslationSettingsWindow::TranslationSettingsWindow settingsWindow;
    // Shown for an entry that no list holds.
    Backend::MidiInput::TranslationManagement::Translations::DoNothing doNothing;
    int templateHeight = -1;
};
}  // namespace Gui::MidiInput
