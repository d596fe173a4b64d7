#pragma once

namespace Gui
{
namespace Component
{
// The main panel of a screen: the current item of each selection, the anchor of Shift-clicks.
template <class Id, class Config> class MainPanel
{
  public:
    virtual bool isMultipleSelected(int kind) = 0;
    virtual void handleSelectionChanged() {}
    virtual Id getCurrent(int kind) = 0;
    virtual void setCurrent(const Id& id, int kind) = 0;

  protected:
    ~MainPanel() = default;
};
}  // namespace Component
}  // namespace Gui
