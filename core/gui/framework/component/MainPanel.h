#pragma once

namespace Gui::Component
{
// A screen's main panel as the screen sees it: the anchors of Shift-click ranges, one per selection kind.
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
}  // namespace Gui::Component
