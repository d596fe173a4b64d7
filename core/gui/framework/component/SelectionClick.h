#pragma once

#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/MainPanel.h"

namespace Gui::Component
{
// A click on an element of a picture control changes one selection: Ctrl toggles the element, Shift
// selects the range from the current item, a plain click selects the element alone (or clears it when it
// is the only one selected). False when nothing was decided (negative id, or a refused range): the caller
// then skips its follow-up.
template <class Id, class Config>
bool applySelectionClick(ComponentCtl<Id>& ctl, MainPanel<Id, Config>& panel, const Id& id, int kind,
                         bool ctrl, bool shift)
{
    if (id < 0)
        return false;
    if (ctl.isSelected(id, kind))
    {
        if (ctrl || !panel.isMultipleSelected(kind))
            ctl.setSelected(id, false, kind);
        else if (shift)
            return ctl.selectRange(panel.getCurrent(kind), id, kind);
        else
        {
            ctl.setOthersSelected(id, false, kind);
            panel.setCurrent(id, kind);
        }
        return true;
    }
    if (ctrl)
        ctl.setSelected(id, true, kind);
    else if (shift && panel.getCurrent(kind) >= 0)
    {
        if (!ctl.selectRange(panel.getCurrent(kind), id, kind))
            return false;
    }
    else
    {
        ctl.setOthersSelected(id, false, kind);
        ctl.setSelected(id, true, kind);
    }
    panel.setCurrent(id, kind);
    return true;
}

}  // namespace Gui::Component
