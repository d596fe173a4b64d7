#pragma once

#include "base/PresetList.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/midiinput/MainPanel.h"
#include "gui/screens/midiinput/MidiInputGuiMessageManager.h"
#include "gui/screens/midiinput/SettingsPanel.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/SkinPanel.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/model/MidiEvent.h"

#include <string>
#include <vector>

namespace Backend::MidiInput
{
class MidiInputMessageManager;
}  // namespace Backend::MidiInput

namespace Gui::MidiInput
{
// The MIDI-input screen: for one input and channel at a time, the event grid and the music keyboard above
// the translation lists of the selected events. Keeps the screen's copy of the backend's rules, the
// MIDI-input presets and the copy buffers. Every edit changes the copy, then goes to the backend thread as
// whole configurations; the backend's echoes come back through the screen's GUI message manager. Built on
// the backend thread with the GUI root; everything else runs on the UI thread.
class MidiInputPanel final : public SkinPanel,
                             public Preset::PresetGuiOwner,
                             public TranslationSettingsWindow::TranslationSettingsOwner
{
  public:
    using Configuration = Backend::MidiInput::MidiEventConfiguration;
    using ConfigurationMap = Backend::MidiInput::MidiEventConfigurationMap;
    using MidiEvent = Backend::MidiInput::MidiEvent;

    MidiInputPanel(Backend::MidiInput::MidiInputMessageManager& backendManager, PelGuiIF& pelGui,
                   const ConfigurationMap& configurations, const std::vector<PresetInfo>& presetList);
    ~MidiInputPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Once this panel is a child of the GUI root: the main panel (shown) and the settings panel join it.
    void setupPanels();
    bool isShowing() const;
    // The fixed lists, before any window exists.
    void initialize();
    // A new program: the first translation of the selected events, everything shown again.
    void handleProgramChanged();
    void handleMidiInputPortsChanged() { mainPanel.updateMidiInputList(); }
    void updateMidiOutputList() { settingsPanel.updateMidiOutputList(); }

    void savePreset(const std::string& name, bool selectedOnly) override;
    void renamePreset(const std::string& oldName, const std::string& newName) override;
    void deletePreset(const std::string& name) override;
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override;
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset);
    // The backend's answer to a rename or delete its folder refused.
    void presetNotChanged(const PresetChangeFailure& failure);

    // The first selected event's configuration; the empty one when nothing is selected or it has none.
    const Configuration& findCurrentConfiguration();
    // The same, created empty in the screen's map when missing (not posted). Only while an event is selected.
    Configuration& getCurrentConfiguration();
    // For a selected key, the configuration of its note-off event (the note-off panel's); else the empty one.
    const Configuration& findCurrentNoteOffConfiguration();
    // The selected events in selection order: the cells when any is selected, else the keys as note-ons.
    std::vector<MidiEvent> getSelectedEvents();
    // The backend's echo of stored configurations.
    void updateConfigurations(const std::vector<Configuration>& configurations);
    // The backend's whole map, after a program or a preset.
    void setConfigurationMap(const ConfigurationMap& configurations);
    // After a preset load: the first translation again, everything shown again.
    void refreshAfterPresetLoad();
    // The configurations of every selected event (a key's note-off with its note-on) to the backend.
    void postSelectedConfigurations(bool echo) override;
    void postConfigurations(const std::vector<Configuration>& configurations, bool echo);
    void copySettings();
    void pasteSettings();
    // The settings panel and the translation panels shown again from the map.
    void refreshSettings();

    ConfigurationMap& getConfigurations() { return map; }
    const std::vector<Configuration>& getNonNoteBuffer() const { return nonNoteBuffer; }
    const std::vector<Configuration>& getNoteOnBuffer() const { return noteOnBuffer; }
    const std::vector<Configuration>& getNoteOffBuffer() const { return noteOffBuffer; }
    Backend::MidiInput::MidiInputMessageManager& getBackendManager() { return *backend; }
    PelGuiIF& getGui() override { return *gui; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }
    MidiInputGuiMessageManager& getGuiMessageManager() { return guiMessages; }

  private:
    // The event of the lists' input and channel with the message.
    MidiEvent eventOf(const Backend::MidiEngine::MidiMessage& message);
    static MidiEvent noteOffOf(const MidiEvent& event);
    // A deep copy of the translations under another event.
    static Configuration withEvent(const Configuration& source, const MidiEvent& event);

    Backend::MidiInput::MidiInputMessageManager* backend;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    ConfigurationMap map;
    PresetList presets;
    MidiInputGuiMessageManager guiMessages;
    std::vector<Configuration> nonNoteBuffer;
    std::vector<Configuration> noteOnBuffer;
    std::vector<Configuration> noteOffBuffer;
};
}  // namespace Gui::MidiInput
