#pragma once

#include "base/PelGuiIF.h"
#include "base/PresetInfo.h"
#include "base/PresetList.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/ComponentPanel.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/toolkit/SkinPanel.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Component
{
// A screen of strips, one per element of its own copy of a program's list, ids being positions: its presets,
// the data selection's anchor, and the list as its main panel edits it. Manager is the backend component's
// message manager, whose preset posts every strip screen shares. UI thread only.
template <class Manager, class Config>
class StripScreen : public SkinPanel, public Preset::PresetGuiOwner, public ComponentPanel<int, Config>
{
  public:
    bool isShowing() const
    {
        return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    void savePreset(const std::string& name, bool selectedOnly) override
    {
        std::vector<int> ids;
        if (selectedOnly)
        {
            ComponentCtl<int>& strips = getStripCtl();
            for (int id = strips.getNextSelected(true, ComponentCtl<int>::EDIT); id >= 0;
                 id = strips.getNextSelected(false, ComponentCtl<int>::EDIT))
                ids.push_back(id);
        }
        manager->postSavePreset(name, ids);
    }

    void renamePreset(const std::string& oldName, const std::string& newName) override
    {
        if (presets.rename(oldName, newName))
            manager->postRenamePreset(oldName, newName);
    }

    void deletePreset(const std::string& name) override
    {
        manager->postDeletePreset(name);
        presets.remove(name);
    }

    std::vector<PresetInfo>& getPresetList() override { return presets; }
    // The backend's answer to savePreset: the list shows a preset once its file was written.
    void presetSaved(int result, const PresetInfo& preset)
    {
        takeSaveAnswer(presets, result, preset, getWindow());
    }
    // The backend loads the preset and answers with the new list.
    void loadPreset(const std::string& name) { manager->postLoadPreset(name); }

    void resetFunctionIndex() override {}

    Manager& getBackendManager() { return *manager; }
    PelGuiIF& getGui() { return *gui; }
    int getDataCurrent() const { return dataCurrent; }
    void setDataCurrent(int index) { dataCurrent = index; }

    // The screen's copy of the list, and the whole of it posted to the backend.
    virtual std::vector<Config>& getElements() = 0;
    virtual void postElements() = 0;
    virtual ComponentCtl<int>& getStripCtl() = 0;

  protected:
    StripScreen(Manager& backendManager, PelGuiIF& pelGui, bool withBorder,
                const std::vector<PresetInfo>& initialPresets)
        : SkinPanel(pelGui, false, 0, withBorder)
        , manager(&backendManager)
    {
        presets.assign(initialPresets.begin(), initialPresets.end());
    }

    Manager* manager;
    PresetList presets;
    int dataCurrent = -1;
};
}  // namespace Component
}  // namespace Gui
