#pragma once

#include "base/MessageBlocks.h"
#include "gui/screens/controls/grid/FaderWidget.h"

namespace Gui::Controls::ControlCtl
{
// A fader down its cells, min at the bottom.
class VerticalFaderWidget final : public FaderWidget
{
  public:
    // The grid's WM_VSCROLL of the trackbar, sent back to it with the scroll message's wParam.
    static constexpr UINT MSG_REFLECTED_VSCROLL = MessageBlocks::LOCAL + 3;

    VerticalFaderWidget(ControlCtl& owner, const Backend::Controls::Control& control)
        : FaderWidget(owner, control, true, "VerticalFaderWidget", "VerticalFaderWidgetSubclass",
                      MSG_REFLECTED_VSCROLL)
    {
    }
};
}  // namespace Gui::Controls::ControlCtl
