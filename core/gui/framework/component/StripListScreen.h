#pragma once

#include "base/PelGuiIF.h"
#include "base/PresetInfo.h"
#include "base/PresetList.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/StripScreen.h"
#include "gui/framework/preset/PresetGuiOwner.h"

#include <string>
#include <vector>

namespace Gui::Component
{
// A strip screen whose list the user edits, ids being positions: its presets, and the list as its main panel
// adds to it and deletes from it. Manager is the backend component's message manager, whose preset posts
// every such screen shares. UI thread only.
template <class Manager, class Config>
class StripListScreen : public StripScreen<int, Config>, public Preset::PresetGuiOwner
{
  public:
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
        if (this->renameListed(presets, oldName, newName, this->getWindow()))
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
        takeSaveAnswer(presets, result, preset, this->getWindow());
    }
    // The backend's answer to a rename or delete its folder refused.
    void presetNotChanged(const PresetChangeFailure& failure)
    {
        takeChangeFailure(presets, failure, this->getWindow());
    }
    // The backend loads the preset and answers with the new list.
    void loadPreset(const std::string& name) { manager->postLoadPreset(name); }

    Manager& getBackendManager() { return *manager; }

    // The screen's copy of the list, and the whole of it posted to the backend.
    virtual std::vector<Config>& getElements() = 0;
    virtual void postElements() = 0;
    virtual ComponentCtl<int>& getStripCtl() = 0;

  protected:
    StripListScreen(Manager& backendManager, PelGuiIF& pelGui, bool withBorder,
                    const std::vector<PresetInfo>& initialPresets)
        : StripScreen<int, Config>(pelGui, withBorder)
        , manager(&backendManager)
    {
        presets.assign(initialPresets.begin(), initialPresets.end());
    }

    Manager* manager;
    PresetList presets;
};
}  // namespace Gui::Component
