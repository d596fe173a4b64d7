#pragma once

#include "base/ElementCollection.h"

#include <vector>

namespace Gui
{
namespace Component
{
// A screen as its main panel and picture control see it: the settings panel, the data selection's way to
// the backend and the screen's copy of the model.
// A screen as its main panel, settings panels and picture control reach it.
// The container of a screen as its main panel sees it.
template <class Id, class Config> class ComponentPanel
{
  public:
    virtual void resetFunctionIndex() = 0;
    virtual void showSettingsPanel(bool show) = 0;
    virtual void refreshSettingsPanel() = 0;
    virtual void postSelection(const std::vector<Id>& selection) = 0;
    virtual Config& getConfiguration() = 0;

  protected:
    // The data selection to the backend.
    virtual void postSelection(const std::vector<Id>& selection) = 0;
    virtual Backend::Component::ElementCollection<Id, Config>& getConfiguration() = 0;

  protected:
    ComponentPanel() = default;
    ComponentPanel(const ComponentPanel&) = default;
    ComponentPanel& operator=(const ComponentPanel&) = default;
    // The backend marks exactly these elements selected.
    virtual void postSelection(const std::vector<Id>& ids) = 0;
    virtual Backend::Component::ElementCollection<Id, Config>& getConfiguration() = 0;

  protected:
    ~ComponentPanel() = default;
};
}  // namespace Component
}  // namespace Gui
