#pragma once

#include <vector>

namespace Gui
{
namespace Component
{
// A screen as its main panel and picture control see it: the settings panel, the data selection's way to
// the backend and the screen's copy of the model.
template <class Id, class Config> class ComponentPanel
{
  public:
    virtual void resetFunctionIndex() = 0;
    virtual void showSettingsPanel(bool show) = 0;
    virtual void refreshSettingsPanel() = 0;
    virtual void postSelection(const std::vector<Id>& selection) = 0;
    virtual Config& getConfiguration() = 0;

  protected:
    ~ComponentPanel() = default;
};
}  // namespace Component
}  // namespace Gui
