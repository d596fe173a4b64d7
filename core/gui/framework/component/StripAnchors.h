#pragma once

#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/MainPanel.h"
#include "gui/framework/component/StripScreen.h"

namespace Gui::Component
{
// The anchors of a strip screen's Shift-click ranges, as its main panel keeps them: the data selection's is
// the screen's, which the backend's data-selection messages move too; the edit selection's the panel's own.
template <class Id, class Config> class StripAnchors : public MainPanel<Id, Config>
{
  public:
    Id getCurrent(int kind) override
    {
        return kind == ComponentCtl<Id>::DATA ? stripScreen->getDataCurrent() : editCurrent;
    }

    void setCurrent(const Id& id, int kind) override
    {
        if (kind == ComponentCtl<Id>::DATA)
            stripScreen->setDataCurrent(id);
        else
            editCurrent = id;
    }

  protected:
    explicit StripAnchors(StripScreen<Id, Config>& screen)
        : stripScreen(&screen)
    {
    }
    ~StripAnchors() = default;

  private:
    StripScreen<Id, Config>* stripScreen;
    Id editCurrent = -1;
};
}  // namespace Gui::Component
