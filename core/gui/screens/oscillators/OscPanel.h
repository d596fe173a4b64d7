#pragma once

#include "backend/oscillators/OscList.h"
#include "base/PresetList.h"
#include "gui/screens/oscillators/MainPanel.h"
#include "gui/screens/oscillators/OscGuiMessageManager.h"
#include "gui/screens/oscillators/SettingsPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/framework/component/ComponentPanel.h"
#include "gui/framework/preset/PresetGuiOwner.h"

#include <vector>

namespace Backend
{
namespace Oscillators
{
class OscMessageManager;
}
}  // namespace Backend

namespace Gui
{
namespace Oscillators
{
// The oscillator screen: its own copy of the program's oscillators and of the oscillator presets, the
// strips with their buttons (main panel) and the settings of the edit-selected oscillators. Edits change
// the copy first and are then posted to the backend; UI thread only.
class OscPanel final
    : public SkinPanel,
      public Preset::PresetGuiOwner,
      public Component::ComponentPanel<Backend::Oscillators::OscId, Backend::Oscillators::Oscillator>
{
  public:
    OscPanel(Backend::Oscillators::OscMessageManager& backendManager, PelGuiIF& pelGui,
             const Backend::Oscillators::OscList& initialOscillators,
             const std::vector<PresetInfo>& initialPresets);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Adds the main and settings panels to this panel's window.
    void setupPanels();
    // The GUI root's initialize: the settings panel's fixed lists.
    void initialize();
    bool isShowing() const;
    OscGuiMessageManager& getMessageManager() { return messageManager; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }

    void savePreset(const std::string& name, bool selectedOnly) override;
    void renamePreset(const std::string& oldName, const std::string& newName) override;
    void deletePreset(const std::string& name) override;
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset);

    void resetFunctionIndex() override {}
    void showSettingsPanel(bool show) override;
    void refreshSettingsPanel() override;
    void postSelection(const std::vector<int>& ids) override;
    Backend::Component::ElementCollection<Backend::Oscillators::OscId, Backend::Oscillators::Oscillator>&
    getConfiguration() override
    {
        return oscillators;
    }

    Backend::Oscillators::OscList& getOscillators() { return oscillators; }
    Backend::Oscillators::OscMessageManager& getBackendManager() { return *manager; }
    PelGuiIF& getGui() { return *gui; }
    // Null outside the list.
    Backend::Oscillators::Oscillator* getOscillator(int index);
    int getDataCurrent() const { return dataCurrent; }
    void setDataCurrent(int index) { dataCurrent = index; }

    // The backend's messages.
    void setOscList(const Backend::Oscillators::OscList& list);
    void setOscPlaying(int index, bool playing);
    void setOscSpeed(int index, int ticks);
    void setOscSpeedMode(int index, int mode);
    void setOscValue(int index, int value);
    void dataSelectOsc(int index, bool selected);

  private:
    Backend::Oscillators::OscMessageManager* manager;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    Backend::Oscillators::OscList oscillators;
    PresetList presets;
    OscGuiMessageManager messageManager;
    int dataCurrent = -1;
};
}  // namespace Oscillators
}  // namespace Gui
