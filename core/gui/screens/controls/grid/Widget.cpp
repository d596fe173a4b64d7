/*
 * Holds the state common to all grid widgets, copied from the control at construction, and paints
 * each cell's background and name; subclasses add their windows and input handling. Values the
 * user sets leave only through report, to the grid's listener. createWidget chooses the subclass
 * from the control's type.
 */
#include "gui/screens/controls/grid/Widget.h"

#include "base/Font.h"
#include "base/PelGuiIF.h"
#include "base/RegistrySettings.h"
#include "base/SelectedObject.h"
#include "gui/screens/controls/grid/ControlCtl.h"
#include "gui/screens/controls/grid/EditWidget.h"
#include "gui/screens/controls/grid/HorizontalFaderWidget.h"
#include "gui/screens/controls/grid/KnobWidget.h"
#include "gui/screens/controls/grid/LabelWidget.h"
#include "gui/screens/controls/grid/VerticalFaderWidget.h"
#include "gui/toolkit/GdiManager.h"
#include "inputs/controls/Control.h"

#include <algorithm>

namespace Gui::Controls::ControlCtl
{
using Backend::Controls::ControlType;

Widget::Widget(ControlCtl& owner, const Backend::Controls::Control& control)
    : grid(&owner)
    , value(control.value)
    , name(control.name)
    , min(control.min)
    , max(control.max)
    , cell(control.cell)
{
    // A fader covers at least two cells and never reaches past the grid's edge.
    const int span = std::max(control.size, 2);
    // Example: a size of 1 becomes 2, and a vertical fader of size 4 whose cell is one row from
    // the bottom gets SIZE − cell.y = 1 row. The outer max keeps at least 1 even for a cell at or
    // past the edge. Other types keep spans of 1.
    if (control.type.getType() == ControlType::VFADER)
        rowSpan = std::max(1, std::min(span, ControlCtl::SIZE - cell.y));
    else if (control.type.getType() == ControlType::HFADER)
        columnSpan = std::max(1, std::min(span, ControlCtl::SIZE - cell.x));
}

void Widget::create(HINSTANCE, HWND, const POINT&) {}

void Widget::paint(HDC dc, const POINT& origin)
{
    const GdiManager& gdi = getGui().getGdiManager();
    // The fill is inset 2 pixels at the top and left and 1 at the bottom and right of the cells
    // the widget spans.
    const RECT background = {origin.x + 2, origin.y + 2, origin.x + columnSpan * ControlCtl::CELL - 1,
                             origin.y + rowSpan * ControlCtl::CELL - 1};
    FillRect(dc, &background,
             isDataSelected() ? gdi.getSelectedCellBrush().getHandle() : gdi.getBackroundBrush().getHandle());
    const WindowsLib::SelectedObject font(dc, gdi.getFont3().getHandle());
    SetTextColor(dc, gdi.getSelectedButtonBrush().getColor());
    SetBkMode(dc, TRANSPARENT);
    // Each subclass places the name through its own nameRect, which is shifted here by the origin.
    const RECT relative = nameRect();
    RECT text = {origin.x + relative.left, origin.y + relative.top, origin.x + relative.right,
                 origin.y + relative.bottom};
    // The name is drawn on one line, centred, at the bottom of that rectangle.
    DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &text, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
}

void Widget::report(int newValue)
{
    grid->getListener().valueChanged(cell, newValue);
}

int Widget::low() const
{
    // low and high put an inverted range in order: min 100 and max 0 give 0 and 100.
    return std::min(min, max);
}

int Widget::high() const
{
    return std::max(min, max);
}

PelGuiIF& Widget::getGui() const
{
    return grid->getGui();
}

bool Widget::isDataSelected() const
{
    return grid->isSelected(cell, ControlCtl::DATA);
}

int Widget::mouseSensitivity() const
{
    // Never below 1, whatever the registry setting holds.
    return std::max(1, getGui().getRegistrySettings().getMouseSensitivity());
}

std::unique_ptr<Widget> createWidget(ControlCtl& grid, const Backend::Controls::Control& control)
{
    switch (control.type.getType())
    {
    case ControlType::EDIT:
        return std::make_unique<EditWidget>(grid, control);
    case ControlType::VFADER:
        return std::make_unique<VerticalFaderWidget>(grid, control);
    case ControlType::HFADER:
        return std::make_unique<HorizontalFaderWidget>(grid, control);
    case ControlType::KNOB:
        return std::make_unique<KnobWidget>(grid, control);
    case ControlType::LABEL:
        return std::make_unique<LabelWidget>(grid, control);
    default:
        // Types without a widget give null, so callers must check the result.
        return nullptr;
    }
}
}  // namespace Gui::Controls::ControlCtl
