#pragma once

#include "base/ElementCollection.h"
#include "base/Key.h"
#include "base/PresetList.h"
#include "gui/framework/component/ComponentPanel.h"
#include "gui/framework/component/EchoGuard.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/computerinput/ComputerInputGuiMessageManager.h"
#include "gui/screens/computerinput/MainPanel.h"
#include "gui/screens/computerinput/SettingsPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <string>
#include <vector>

namespace Backend
{
namespace ComputerInput
{
class ComputerInputMessageManager;
}
namespace FunctionManagement
{
class Function;
}
}  // namespace Backend

namespace Gui::ComputerInput
{
// The computer-keyboard screen: the on-screen keyboard with its main panel above the settings panel of the
// selected keys, the screen's copy of the backend's key configurations, the computer-input presets and a
// clipboard of configurations. Edits go to the backend thread; its echoes come back through the screen's
// GUI message manager. Keeps the keyboard hook's excluded keys and control keys in line with the keys.
// Built on the backend thread with the GUI root; everything else runs on the UI thread.
class ComputerInputPanel final
    : public SkinPanel,
      public Preset::PresetGuiOwner,
      public Component::ComponentPanel<Key, Backend::ComputerInput::KeyConfiguration>
{
  public:
    using KeyConfiguration = Backend::ComputerInput::KeyConfiguration;
    using KeyConfigurationMap = Backend::ComputerInput::KeyConfigurationMap;

    ComputerInputPanel(Backend::ComputerInput::ComputerInputMessageManager& backendManager, PelGuiIF& pelGui,
                       const KeyConfigurationMap& keyMap, bool useKeyUpModifiers,
                       const std::vector<PresetInfo>& presetList);
    ~ComputerInputPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Once this panel is a child of the GUI root: the main panel and the settings panel join it.
    void setupPanels();
    bool isShowing() const;

    void resetFunctionIndex() override;
    void showSettingsPanel(bool show) override;
    void refreshSettingsPanel() override { refreshSettings(); }
    // The computer keyboard has no data selection.
    void postSelection(const std::vector<Key>&) override {}
    Backend::Component::ElementCollection<Key, KeyConfiguration>& getConfiguration() override { return keys; }

    void savePreset(const std::string& name, bool selectedOnly) override;
    void renamePreset(const std::string& oldName, const std::string& newName) override;
    void deletePreset(const std::string& name) override;
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override;
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset);
    // The backend's answer to a rename or delete its folder refused.
    void presetNotChanged(const PresetChangeFailure& failure);

    void refreshSettings();
    // The first selected key's configuration; the empty one when no key is selected or it has none.
    const KeyConfiguration& getCurrentConfiguration() const;
    void postKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echo);
    void copySettings();
    void pasteSettings();

    // The backend's echo of stored configurations.
    void updateKeyConfigurations(const std::vector<KeyConfiguration>& list);
    // The backend's whole map, after a program or a preset.
    void setKeyConfigurationMap(const KeyConfigurationMap& keyMap, bool useKeyUpModifiers);
    // After a preset load: the first entry of the selected keys again.
    void refreshAfterPresetLoad();
    // A new program: the first entry, and the panels shown again.
    void handleProgramChanged();
    // The output lists of the function panels' settings windows, after the ports changed.
    void updateMidiOutputList() { settingsPanel.updateMidiOutputList(); }

    void updateHookExcludedKeys();
    void updateHookControlKeys();

    KeyConfigurationMap& getKeys() { return keys; }
    bool getUseKeyUpMod() const { return useKeyUpMod; }
    void setUseKeyUpMod(bool use) { useKeyUpMod = use; }
    const std::vector<KeyConfiguration>& getClipboard() const { return clipboard; }
    Backend::ComputerInput::ComputerInputMessageManager& getBackendManager() { return *backend; }
    PelGuiIF& getGui() { return *gui; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }
    ComputerKeyboardCtl& getKeyboard() { return mainPanel.getKeyboard(); }
    const ComputerKeyboardCtl& getKeyboard() const { return mainPanel.getKeyboard(); }
    ComputerInputGuiMessageManager& getGuiMessageManager() { return guiMessages; }

  private:
    void addHookControlKey(const Key& key, const Backend::FunctionManagement::Function& function,
                           bool onKeyUp);

    Backend::ComputerInput::ComputerInputMessageManager* backend;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    KeyConfigurationMap keys;
    bool useKeyUpMod;
    PresetList presets;
    ComputerInputGuiMessageManager guiMessages;
    std::vector<KeyConfiguration> clipboard;
    Component::EchoGuard<Key> echoes;
};
}  // namespace Gui::ComputerInput
