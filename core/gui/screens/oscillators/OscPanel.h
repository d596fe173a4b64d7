#pragma once

#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscMessageManager.h"
#include "gui/framework/component/StripListScreen.h"
#include "gui/screens/oscillators/MainPanel.h"
#include "gui/screens/oscillators/OscGuiMessageManager.h"
#include "gui/screens/oscillators/SettingsPanel.h"

#include <string>
#include <vector>

namespace Gui::Oscillators
{
// The oscillator screen: its own copy of the program's oscillators and of the oscillator presets, the
// strips with their buttons (main panel) and the settings of the edit-selected oscillators. Edits change
// the copy first and are then posted to the backend; UI thread only.
class OscPanel final : public Component::StripListScreen<Backend::Oscillators::OscMessageManager,
                                                         Backend::Oscillators::Oscillator>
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
    OscGuiMessageManager& getMessageManager() { return messageManager; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }

    void showSettingsPanel(bool show) override;
    void refreshSettingsPanel() override;
    void postSelection(const std::vector<int>& ids) override;
    Backend::Component::ElementCollection<Backend::Oscillators::OscId, Backend::Oscillators::Oscillator>&
    getConfiguration() override
    {
        return oscillators;
    }
    std::vector<Backend::Oscillators::Oscillator>& getElements() override
    {
        return oscillators.getOscillators();
    }
    void postElements() override;
    Component::ComponentCtl<int>& getStripCtl() override { return mainPanel.getStrips(); }
    std::string getPresetFolderName() const override;

    Backend::Oscillators::OscList& getOscillators() { return oscillators; }
    // Null outside the list.
    Backend::Oscillators::Oscillator* getOscillator(int index);

    // The backend's messages.
    void setOscList(const Backend::Oscillators::OscList& list);
    void setOscPlaying(int index, bool playing);
    void setOscSpeed(int index, int ticks);
    void setOscSpeedMode(int index, int mode);
    void setOscValue(int index, int value);
    void dataSelectOsc(int index, bool selected);

  private:
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    Backend::Oscillators::OscList oscillators;
    OscGuiMessageManager messageManager;
};
}  // namespace Gui::Oscillators
