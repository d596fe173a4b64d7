#pragma once

namespace Gui
{
namespace Component
{
// A screen's picture control with its two selections: kind 0 the edit selection, kind 1 the data selection.
template <class Id> class ComponentCtl
{
  public:
    static constexpr int EDIT_SELECTION = 0;
    static constexpr int DATA_SELECTION = 1;

    virtual bool isSelected(const Id& id, int kind) const = 0;
    virtual void setSelected(const Id& id, bool selected, int kind) = 0;
    virtual void setOthersSelected(const Id& except, bool selected, int kind) = 0;
    virtual bool selectRange(const Id& from, const Id& to, int kind) = 0;
    virtual Id getFirstSelected(int kind) = 0;
    virtual bool isAnySelected(int kind) const = 0;
    virtual Id getNextSelected(bool restart, int kind) = 0;

  protected:
    ComponentCtl() = default;
    ComponentCtl(const ComponentCtl&) = default;
    ComponentCtl& operator=(const ComponentCtl&) = default;
    ~ComponentCtl() = default;
};
}  // namespace Component
}  // namespace Gui
