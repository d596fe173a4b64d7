#pragma once

namespace Gui
{
namespace Component
{
// The selections of a screen's picture control. Kind EDIT is what the settings panel edits, kind DATA what
// functions and translations address as "selected".
// The picture control of a screen: two selections of its elements, kind 1 the data selection (what
// functions address), any other kind the edit selection (what the settings panel edits).
template <class Id> class ComponentCtl
{
  public:
    static constexpr int EDIT = 0;
    static constexpr int DATA = 1;
// A screen's picture control with its two selections: kind 0 the edit selection, kind 1 the data selection.
template <class Id> class ComponentCtl
{
  public:
    static constexpr int EDIT_SELECTION = 0;
    static constexpr int DATA_SELECTION = 1;

    virtual bool isSelected(const Id& id, int kind) const = 0;
    virtual void setSelected(const Id& id, bool selected, int kind) = 0;
    virtual void setOthersSelected(const Id& except, bool selected, int kind) = 0;
    virtual bool selectRange(const Id& first, const Id& last, int kind) = 0;
    virtual Id getFirstSelected(int kind) = 0;
    // Answers for the edit selection.
    virtual bool isAnySelected() const = 0;
    virtual Id getNextSelected(bool restart, int kind) = 0;

  protected:
    virtual bool selectRange(const Id& from, const Id& to, int kind) = 0;
    virtual Id getFirstSelected(int kind) = 0;
    virtual bool isAnySelected(int kind) const = 0;
    virtual Id getNextSelected(bool restart, int kind) = 0;

  protected:
    ComponentCtl() = default;
    ComponentCtl(const ComponentCtl&) = default;
    ComponentCtl& operator=(const ComponentCtl&) = default;
    virtual bool isAnySelected(int kind) = 0;
    virtual Id getNextSelected(bool restart, int kind) = 0;

  protected:
    ~ComponentCtl() = default;
};
}  // namespace Component
}  // namespace Gui
