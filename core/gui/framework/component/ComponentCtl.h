#pragma once

namespace Gui::Component
{
// The picture control of a screen: two selections of its elements, kind 1 the data selection (what
// functions address), any other kind the edit selection (what the settings panel edits).
template <class Id> class ComponentCtl
{
  public:
    static constexpr int EDIT = 0;
    static constexpr int DATA = 1;

    virtual bool isSelected(const Id& id, int kind) const = 0;
    virtual void setSelected(const Id& id, bool selected, int kind) = 0;
    virtual void setOthersSelected(const Id& except, bool selected, int kind) = 0;
    virtual bool selectRange(const Id& first, const Id& last, int kind) = 0;
    virtual Id getFirstSelected(int kind) = 0;
    virtual bool isAnySelected(int kind) = 0;
    virtual Id getNextSelected(bool restart, int kind) = 0;

  protected:
    ~ComponentCtl() = default;
};
}  // namespace Gui::Component
