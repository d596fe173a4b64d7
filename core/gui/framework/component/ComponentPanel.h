#pragma once

#include "base/ElementCollection.h"

#include <vector>

namespace Gui::Component
{
// The container of a screen as its main panel sees it.
template <class Id, class Config> class ComponentPanel
{
  public:
    virtual void resetFunctionIndex() = 0;
    virtual void showSettingsPanel(bool show) = 0;
    virtual void refreshSettingsPanel() = 0;
    // The backend marks exactly these elements selected.
    virtual void postSelection(const std::vector<Id>& ids) = 0;
    virtual Backend::Component::ElementCollection<Id, Config>& getConfiguration() = 0;

  protected:
    ~ComponentPanel() = default;
};
}  // namespace Gui::Component
