#pragma once

#include "gui/screens/controls/grid/Widget.h"

namespace Gui::Controls::ControlCtl
{
// A name in its cell; it keeps the value it is given and shows nothing of it.
class LabelWidget final : public Widget
{
  public:
    using Widget::Widget;

  protected:
    RECT nameRect() const override { return RECT{1, 16, 34, 26}; }
};
}  // namespace Gui::Controls::ControlCtl
