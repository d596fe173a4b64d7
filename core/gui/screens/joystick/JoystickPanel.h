#pragma once

#include "base/PresetList.h"
#include "gui/framework/component/EchoGuard.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/joystick/JoystickGuiMessageManager.h"
#include "gui/screens/joystick/MainPanel.h"
#include "gui/screens/joystick/SettingsPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/JoyElementId.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickButtonConfigurationMap.h"

#include <set>
#include <string>
#include <vector>

namespace Backend::Joystick
{
class JoystickMessageManager;
}  // namespace Backend::Joystick

namespace Gui::Joystick
{
// The joystick screen: the main panel with the picture of the joystick shown, the settings panel of the
// selected axes or buttons, the screen's copies of the backend's disabled joysticks and configurations, and
// the joystick presets. Edits go to the backend thread; its echoes come back through the screen's GUI
// message manager. Built on the backend thread with the GUI root; everything else runs on the UI thread.
class JoystickPanel final : public SkinPanel, public Preset::PresetGuiOwner
{
  public:
    using AxisConfiguration = Backend::Joystick::AxisConfiguration;
    using AxisConfigurationMap = Backend::Joystick::AxisConfigurationMap;
    using JoystickButtonConfiguration = Backend::Joystick::JoystickButtonConfiguration;
    using JoystickButtonConfigurationMap = Backend::Joystick::JoystickButtonConfigurationMap;

    JoystickPanel(Backend::Joystick::JoystickMessageManager& backendManager, PelGuiIF& pelGui,
                  const std::set<int>& disabledInputs, const JoystickButtonConfigurationMap& buttonMap,
                  const AxisConfigurationMap& axisMap, const std::vector<PresetInfo>& presetList);
    ~JoystickPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Once this panel is a child of the GUI root: the main panel and the settings panel join it.
    void setupPanels();
    bool isShowing() const;

    void savePreset(const std::string& name, bool selectedOnly) override;
    void renamePreset(const std::string& oldName, const std::string& newName) override;
    void deletePreset(const std::string& name) override;
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override;
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset);
    // The backend's answer to a rename or delete its folder refused.
    void presetNotChanged(const PresetChangeFailure& failure);

    // The backend's answers.
    void updateButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list);
    void updateAxisConfigurations(const std::vector<AxisConfiguration>& list);
    void setButtonConfigurationMap(const JoystickButtonConfigurationMap& map);
    void setAxisConfigurationMap(const AxisConfigurationMap& map);
    void setDisabledInputs(const std::set<int>& inputs);
    void showButtonState(const Backend::Joystick::JoyButtonElementId& id, bool down);
    void showAxisValue(const Backend::Joystick::JoyAxisElementId& id, int value, int minimum, int maximum);
    // Every panel shown again; resetEntry goes back to the first entry (after a preset load or a new
    // program).
    void refreshAll(bool resetEntry);
    // The settings side only: the settings panel, the axis dialog and both function panels.
    void refreshSettings();
    // The output lists of the axis dialog and the function panels' MIDI dialogs, after the ports changed.
    void updateMidiOutputList();

    void setJoystickInput(bool on);
    void postAxisConfigurations(const std::vector<AxisConfiguration>& list, bool echo);
    void postButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list, bool echo);
    void postToBackend(UINT message, WPARAM wParam, LPARAM lParam);

    // The joystick the screen shows, 0 or 1.
    int getJoystickShown() const { return mainPanel.getJoystickShown(); }
    // The selected elements of the picture with the joystick shown, axes or buttons as it enumerates them.
    std::vector<Backend::Joystick::JoyElementId> getSelection();
    // The first selected element with the joystick shown; names nothing when nothing is selected.
    Backend::Joystick::JoyElementId getFirstSelected();
    // The configurations of the selected axes (buttons) that the screen's map holds, in picture order.
    std::vector<AxisConfiguration*> getSelectedAxes();
    std::vector<JoystickButtonConfiguration*> getSelectedButtons();

    Backend::Joystick::JoystickMessageManager& getBackendManager() { return *backend; }
    PelGuiIF& getGui() { return *gui; }
    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }
    JoystickCtl& getPicture() { return mainPanel.getPicture(); }
    const std::set<int>& getDisabledInputs() const { return disabled; }
    JoystickButtonConfigurationMap& getButtons() { return buttons; }
    AxisConfigurationMap& getAxes() { return axes; }
    JoystickGuiMessageManager& getGuiMessageManager() { return guiMessages; }

  private:
    Backend::Joystick::JoystickMessageManager* backend;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    std::set<int> disabled;
    JoystickButtonConfigurationMap buttons;
    AxisConfigurationMap axes;
    PresetList presets;
    JoystickGuiMessageManager guiMessages;
    Component::EchoGuard<Backend::Joystick::JoyAxisElementId, Backend::Joystick::JoyAxisElementIdHash>
        axisEchoes;
    Component::EchoGuard<Backend::Joystick::JoyButtonElementId, Backend::Joystick::JoyButtonElementIdHash>
        buttonEchoes;
};
}  // namespace Gui::Joystick
