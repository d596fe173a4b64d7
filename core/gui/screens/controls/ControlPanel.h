#pragma once

#include "base/Cell.h"
#include "base/PresetList.h"
#include "gui/framework/component/ComponentPanel.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/controls/ControlGuiMessageManager.h"
#include "gui/screens/controls/MainPanel.h"
#include "gui/screens/controls/SettingsPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/controls/Control.h"
#include "inputs/controls/ControlMap.h"

#include <string>
#include <vector>

class SelectControlType;

namespace Backend::Controls
{
class ControlMessageManager;
}  // namespace Backend::Controls

namespace Gui::Controls
{
// The controls screen: the grid of user controls (main panel) above the settings of the edit-selected cells
// (settings panel), the screen's copy of the backend's control map and its preset list. Edits change the
// copy in place and go to the backend; the grid follows when the backend's update comes back.
class ControlPanel final : public SkinPanel,
                           public Preset::PresetGuiOwner,
                           public Component::ComponentPanel<Cell, Backend::Controls::Control>
{
  public:
    using Control = Backend::Controls::Control;
    using ControlMap = Backend::Controls::ControlMap;

    ControlPanel(Backend::Controls::ControlMessageManager* backend, PelGuiIF& pelGui,
                 const ControlMap& controls, const std::vector<PresetInfo>& presets);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Adds the main and the settings panel (hidden) to this panel.
    void setupPanels();
    bool isShowing() const;

    void savePreset(const std::string& name, bool selectedOnly) override;
    // A rename onto a listed or unusable name changes and posts nothing.
    void renamePreset(const std::string& oldName, const std::string& newName) override;
    void deletePreset(const std::string& name) override;
    std::vector<PresetInfo>& getPresetList() override { return presetList; }
    std::string getPresetFolderName() const override;
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset);
    // The backend's answer to a rename or delete its folder refused.
    void presetNotChanged(const PresetChangeFailure& failure);

    void resetFunctionIndex() override;
    void showSettingsPanel(bool show) override;
    void refreshSettingsPanel() override;
    void postSelection(const std::vector<Cell>& selection) override;
    ControlMap& getConfiguration() override { return controlMap; }

    // A widget's value change: stored and sent; nothing for a cell without control.
    void setControlValue(const Cell& cell, int value);
    // The control of the first edit-selected cell in row order; null when that cell is empty or none is
    // selected.
    Control* getSelectedControl();
    bool hasDifferentTypes();
    void copyNumberToChannel(bool column);
    void copyNumberToName(bool column);
    // Sends changed controls to the backend, which echoes them.
    void postSetControls(const std::vector<Control>& controls, bool refresh);
    Backend::Controls::ControlMessageManager* getBackend() const { return backend; }

    // The backend's answers.
    void updateControls(const std::vector<Control>& controls, bool apply, bool refresh);
    void setControlMap(const ControlMap& controls);
    void showControlValue(const Cell& cell, int value);
    void dataSelectControl(const Cell& cell, bool selected);
    void focusControl(const SelectControlType& which);

    MainPanel& getMainPanel() { return mainPanel; }
    SettingsPanel& getSettingsPanel() { return settingsPanel; }
    ControlGuiMessageManager& getMessageManager() { return messageManager; }
    ControlCtl::ControlCtl& getGrid() { return mainPanel.getGrid(); }
    // The edit-selected cells in row order.
    std::vector<Cell> editSelectedCells();

  private:
    // Every control of an edit-selected cell, collected and changed by the function.
    template <class Change> std::vector<Control> changeSelected(Change&& change);
    void copyNumber(bool column, bool toChannel);

    PelGuiIF* gui;
    Backend::Controls::ControlMessageManager* backend;
    MainPanel mainPanel;
    SettingsPanel settingsPanel;
    ControlMap controlMap;
    PresetList presetList;
    ControlGuiMessageManager messageManager;
};
}  // namespace Gui::Controls
