#pragma once

#include "base/PelGuiIF.h"
#include "gui/framework/component/ComponentPanel.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::Component
{
// A screen that shows its elements as strips, one per element: whether it shows, and the anchor of its data
// selection's Shift-click ranges. UI thread only.
template <class Id, class Config> class StripScreen : public SkinPanel, public ComponentPanel<Id, Config>
{
  public:
    bool isShowing() const
    {
        return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    void resetFunctionIndex() override {}

    PelGuiIF& getGui() { return *gui; }
    Id getDataCurrent() const { return dataCurrent; }
    void setDataCurrent(Id id) { dataCurrent = id; }

  protected:
    StripScreen(PelGuiIF& pelGui, bool withBorder)
        : SkinPanel(pelGui, false, 0, withBorder)
    {
    }

  private:
    Id dataCurrent = -1;
};
}  // namespace Gui::Component
