#pragma once

#include "base/MessageBlocks.h"
#include "gui/screens/controls/grid/FaderWidget.h"

namespace Gui::Controls::ControlCtl
{
// A fader across its cells, min at the left.
class HorizontalFaderWidget final : public FaderWidget
{
  public:
    // The grid's WM_HSCROLL of the trackbar, sent back to it with the scroll message's wParam.
    static constexpr UINT MSG_REFLECTED_HSCROLL = MessageBlocks::LOCAL + 4;

    HorizontalFaderWidget(ControlCtl& owner, const Backend::Controls::Control& control)
        : FaderWidget(owner, control, false, "HorizontalFaderWidget", "HorizontalFaderWidgetSubclass",
                      MSG_REFLECTED_HSCROLL)
    {
    }
};
}  // namespace Gui::Controls::ControlCtl
