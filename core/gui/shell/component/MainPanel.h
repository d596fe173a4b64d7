#pragma once

namespace Gui
{
namespace Component
{
// A screen's main panel as the screen sees it: the anchors of Shift-click ranges, one per selection kind.
// A screen's main panel: the picture control's selection as the settings panels read it, and the current
// element (the anchor of range selection).
template <class Id, class Config> class MainPanel
{
  public:
    virtual bool isMultipleSelected(int kind) const = 0;
    virtual void handleSelectionChanged() {}
    virtual Id getCurrent(int kind) const = 0;
    virtual void setCurrent(const Id& id, int kind) = 0;

  protected:
    MainPanel() = default;
    MainPanel(const MainPanel&) = default;
    MainPanel& operator=(const MainPanel&) = default;
    ~MainPanel() = default;
};
}  // namespace Component
}  // namespace Gui
