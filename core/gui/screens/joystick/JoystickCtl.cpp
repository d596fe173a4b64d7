/*
 * Draws a joystick picture as a child window and turns mouse input into listener calls. The
 * picture holds an X/Y grid, a Z slider, a U/V grid and an R slider, each with a movable box, plus
 * six axis boxes, 32 numbered buttons and four POV buttons. Selection, unassigned flags and values
 * are kept per element in the axes and buttons vectors; setters change them and repaint only the
 * affected box. A left or middle press on a movable box starts a drag, recorded in the CAPTURED
 * window property. Mouse moves map the pointer to 0..127 and report it, and a release, lost
 * capture or window destruction ends the drag through endDrag.
 */
#include "gui/screens/joystick/JoystickCtl.h"

#include "base/NoteLengths.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/PelUtils.h"
#include "base/SelectedObject.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/joystick/AxisNames.h"
#include "resources/JoystickResources.h"

#include <algorithm>

namespace Gui::Joystick
{
using Backend::Joystick::JoyElementId;

namespace
{
// CAPTURED holds the drag mode while a drag lasts; MYLDOWN marks that a left-button press was
// synthesized and must be swallowed once.
const char* const CAPTURED = "CAPTURED";
const char* const MYLDOWN = "MYLDOWN";
// Button indices from here on are the POV directions, in the order of POV_NAMES.
const int FIRST_POV = 32;
const int GRID_MARGIN = 8;
const int GRID_LINES = 9;
const int GRID_STEP = 16;
const int GRID_LENGTH = 129;
const int NAME_INDENT = 7;
const int VALUE_INDENT = 15;

const char* const POV_NAMES[] = {"POV Up", "POV Down", "POV Left", "POV Right"};

struct Letter
{
    const char* text;
    RECT rect;
};

POINT pointOf(LPARAM lParam)
{
    // Each word is cast through short so that positions left of or above the window, as reported
    // during capture, stay negative.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

RECT grown(const RECT& rect, int by)
{
    // A negative amount shrinks the rectangle, as frameMovableBox does for its inner frame.
    return RECT{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

RECT boxAt(int left, int top)
{
    return RECT{left, top, left + JoystickCtl::BOX_SIZE, top + JoystickCtl::BOX_SIZE};
}

bool isAxisIndex(int index)
{
    return index >= 0 && index < JoystickCtl::AXES;
}

bool isButtonIndex(int index)
{
    return index >= 0 && index < JoystickCtl::BUTTONS;
}
}  // namespace

const char* const JoystickCtl::WINDOW_CLASS = "PELJoystickCtlClass_Quenby2008";

JoystickCtl::JoystickCtl(const WindowsLib::Brush& unselected, const WindowsLib::Brush& selected,
                         const WindowsLib::Brush& free, const WindowsLib::Brush& freeSelected,
                         const WindowsLib::Brush& background, const WindowsLib::Brush& frame,
                         Listener* ctlListener, PelGuiIF& pelGui)
    : unselectedBrush(unselected)
    , selectedBrush(selected)
    , freeBrush(free)
    , freeSelectedBrush(freeSelected)
    , backgroundBrush(background)
    , frameBrush(frame)
    , listener(ctlListener)
    , xyGrid{17, 10, 162, 155}
    , uvGrid{381, 10, 526, 155}
    , zSlider{165, 10, 183, 155}
    , rSlider{360, 10, 378, 155}
    , gui(&pelGui)
    , axes(AXES)
    , buttons(BUTTONS)
{
    // Two columns of three boxes; each index also takes its label from getAxisName.
    const RECT axisBoxes[AXES] = {{202, 17, 265, 37}, {202, 44, 265, 64}, {202, 71, 265, 91},
                                  {278, 17, 341, 37}, {278, 44, 341, 64}, {278, 71, 341, 91}};
    for (int index = 0; index < AXES; ++index)
    {
        axes[static_cast<size_t>(index)].box = axisBoxes[index];
        axes[static_cast<size_t>(index)].name = Backend::Joystick::getAxisName(index);
    }
    for (int index = 0; index < FIRST_POV; ++index)
    {
        // Buttons fill two rows of 16. For example, index 17 is in column 1 of the second row,
        // giving the box {37, 215, 63, 241} and the label 18.
        const int column = index % 16;
        const int top = index < 16 ? 181 : 215;
        ButtonElement& button = buttons[static_cast<size_t>(index)];
        button.box = RECT{3 + 34 * column, top, 29 + 34 * column, top + 26};
        button.text = std::to_string(index + 1);
    }
    // Up, down, left and right, in the POV_NAMES order; symbol makes paintButton draw the label in
    // the symbol font.
    const RECT povBoxes[] = {
        {250, 104, 293, 124}, {250, 129, 293, 149}, {202, 116, 245, 136}, {298, 116, 341, 136}};
    const char* const arrows[] = {"5", "6", "3", "4"};
    for (int direction = 0; direction < 4; ++direction)
    {
        ButtonElement& button = buttons[static_cast<size_t>(FIRST_POV + direction)];
        button.box = povBoxes[direction];
        button.text = arrows[direction];
        button.symbol = true;
    }
}

JoystickCtl::~JoystickCtl()
{
    // A window that outlives the picture must not keep the mouse or a synthesized left button.
    endDrag();
}

HWND JoystickCtl::create(HWND parent, int x, int y)
{
    const HINSTANCE instance = Backend::PelUtils::getDllInstance();
    // Registration happens on every create; the control id lets the parent tell this control
    // apart.
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS, LoadCursor(nullptr, IDC_ARROW));
    return createWindow(0, WINDOW_CLASS, "JoystickCtl", WS_CHILD | WS_VISIBLE, x, y, WIDTH, HEIGHT, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
}

// A restart returns the first selected axis, or, if no axis is selected, the first selected
// button. Later calls continue after the cursor within the same kind and never cross from axes to
// buttons. The cursor is set even when nothing is found, so every later call without a restart
// returns an empty id too. Found ids always use joystick 0.
JoyElementId JoystickCtl::getNextSelected(bool restart)
{
    JoyElementId found;
    if (restart)
    {
        for (int index = 0; index < AXES && !found.selectsAxis(); ++index)
        {
            if (axes[static_cast<size_t>(index)].selected)
                found = JoyElementId::ofAxis(0, index);
        }
        for (int index = 0; index < BUTTONS && !found.selectsAxis() && !found.selectsButton(); ++index)
        {
            if (buttons[static_cast<size_t>(index)].selected)
                found = JoyElementId::ofButton(0, index);
        }
    }
    else if (cursor.selectsAxis())
    {
        for (int index = cursor.axis.axis + 1; index < AXES && !found.selectsAxis(); ++index)
        {
            if (axes[static_cast<size_t>(index)].selected)
                found = JoyElementId::ofAxis(0, index);
        }
    }
    else if (cursor.selectsButton())
    {
        for (int index = cursor.button.button + 1; index < BUTTONS && !found.selectsButton(); ++index)
        {
            if (buttons[static_cast<size_t>(index)].selected)
                found = JoyElementId::ofButton(0, index);
        }
    }
    cursor = found;
    return found;
}

// The index is used unchecked, so id must name an element that exists.
bool JoystickCtl::isSelected(const JoyElementId& id) const
{
    if (id.selectsAxis())
        return axes[static_cast<size_t>(id.axis.axis)].selected;
    if (id.selectsButton())
        return buttons[static_cast<size_t>(id.button.button)].selected;
    return false;
}

void JoystickCtl::setSelected(const JoyElementId& id, bool selected)
{
    if (id.selectsAxis())
    {
        AxisElement& axis = axes[static_cast<size_t>(id.axis.axis)];
        // The element is repainted only when its state actually changes.
        if (axis.selected != selected)
        {
            axis.selected = selected;
            redrawAxis(id.axis.axis);
        }
    }
    else if (id.selectsButton())
    {
        ButtonElement& button = buttons[static_cast<size_t>(id.button.button)];
        if (button.selected != selected)
        {
            button.selected = selected;
            redrawButton(id.button.button);
        }
    }
}

void JoystickCtl::setOthersUnselected(const JoyElementId& id)
{
    // -1 matches no index, so when id is not an axis every axis is cleared, and likewise for
    // buttons.
    const int keptAxis = id.selectsAxis() ? id.axis.axis : -1;
    const int keptButton = id.selectsButton() ? id.button.button : -1;
    for (int index = 0; index < AXES; ++index)
    {
        if (index != keptAxis && axes[static_cast<size_t>(index)].selected)
        {
            axes[static_cast<size_t>(index)].selected = false;
            redrawAxis(index);
        }
    }
    for (int index = 0; index < BUTTONS; ++index)
    {
        if (index != keptButton && buttons[static_cast<size_t>(index)].selected)
        {
            buttons[static_cast<size_t>(index)].selected = false;
            redrawButton(index);
        }
    }
}

// Selects every element between the two ends, inclusive and in either order, without clearing
// other selections. Both ends must be of the same kind on the same joystick; otherwise nothing
// changes and false is returned. For example, anchor button 5 and clicked button 2 select buttons
// 2 through 5.
bool JoystickCtl::selectRange(const JoyElementId& anchor, const JoyElementId& clicked)
{
    int from = 0;
    int to = 0;
    bool axisKind = false;
    if (anchor.selectsAxis() && clicked.selectsAxis() && anchor.axis.joystick == clicked.axis.joystick)
    {
        from = anchor.axis.axis;
        to = clicked.axis.axis;
        axisKind = true;
    }
    else if (anchor.selectsButton() && clicked.selectsButton() &&
             anchor.button.joystick == clicked.button.joystick)
    {
        from = anchor.button.button;
        to = clicked.button.button;
    }
    else
    {
        return false;
    }
    for (int index = std::min(from, to); index <= std::max(from, to); ++index)
        setSelected(axisKind ? JoyElementId::ofAxis(0, index) : JoyElementId::ofButton(0, index), true);
    return true;
}

bool JoystickCtl::isMultipleSelected() const
{
    const auto axisCount =
        std::count_if(axes.begin(), axes.end(), [](const AxisElement& a) { return a.selected; });
    const auto buttonCount =
        std::count_if(buttons.begin(), buttons.end(), [](const ButtonElement& b) { return b.selected; });
    // Counts are per kind, so one selected axis plus one selected button is not a multiple
    // selection.
    return axisCount > 1 || buttonCount > 1;
}

void JoystickCtl::setAllUnassigned()
{
    // Every element is marked as free, and the whole window is repainted when one exists.
    for (AxisElement& axis : axes)
        axis.unassigned = true;
    for (ButtonElement& button : buttons)
        button.unassigned = true;
    if (getWindow() != nullptr)
        InvalidateRect(getWindow(), nullptr, FALSE);
}

const RECT* JoystickCtl::areaOfAxis(int index) const
{
    // Each grid is shared by two axes, so axes 0 and 1 both return the X/Y grid.
    switch (index)
    {
    case 0:
    case 1:
        return &xyGrid;
    case 2:
        return &zSlider;
    case 3:
    case 4:
        return &uvGrid;
    case 5:
        return &rSlider;
    default:
        return nullptr;
    }
}

void JoystickCtl::setAxisValue(const Backend::Joystick::JoyAxisElementId& id, int value, int minimum,
                               int maximum)
{
    // Calls for an axis index out of range or a negative joystick are ignored.
    if (!isAxisIndex(id.axis) || id.joystick < 0)
        return;
    AxisElement& axis = axes[static_cast<size_t>(id.axis)];
    axis.value = value;
    axis.minimum = minimum;
    axis.maximum = maximum;
    redrawAxis(id.axis);
    // Both the axis box and the area with its movable box are repainted, and UpdateWindow paints
    // them at once rather than waiting for idle time.
    invalidate(*areaOfAxis(id.axis));
    if (getWindow() != nullptr)
        UpdateWindow(getWindow());
}

void JoystickCtl::invalidate(const RECT& area)
{
    if (getWindow() != nullptr)
        InvalidateRect(getWindow(), &area, TRUE);
}

void JoystickCtl::redrawElement(const JoyElementId& id)
{
    if (id.selectsAxis())
        redrawAxis(id.axis.axis);
    else if (id.selectsButton())
        redrawButton(id.button.button);
    else
        redrawAxis(-1);
}

void JoystickCtl::redrawAxis(int index)
{
    if (getWindow() == nullptr)
        return;
    if (isAxisIndex(index))
        invalidate(grown(axes[static_cast<size_t>(index)].box, 2));
    else
        InvalidateRect(getWindow(), nullptr, TRUE);
    UpdateWindow(getWindow());
}

void JoystickCtl::redrawButton(int index)
{
    if (getWindow() == nullptr)
        return;
    if (isButtonIndex(index))
        invalidate(grown(buttons[static_cast<size_t>(index)].box, 2));
    else
        InvalidateRect(getWindow(), nullptr, TRUE);
    UpdateWindow(getWindow());
}

int JoystickCtl::axisPosition(const AxisElement& axis)
{
    const int low = std::min(axis.minimum, axis.maximum);
    const int high = std::max(axis.minimum, axis.maximum);
    // No width to place the box in: it rests at the start.
    if (low == high)
        return 0;
    // A reversed range mirrors the value. For example, a minimum of 127 and a maximum of 0 turn
    // 100 into 27; the result is then clamped and scaled to 0..127.
    int value = axis.minimum <= axis.maximum ? axis.value : axis.minimum + axis.maximum - axis.value;
    value = std::max(low, std::min(high, value));
    return scaleValue(low, high, value, 0, 127);
}

RECT JoystickCtl::getMovableBox(int mode) const
{
    switch (mode)
    {
    case DRAG_XY:
        // Position 0 puts the box at the bottom of the area, 17 pixels above its lower edge, and
        // higher values move it up; the X axis moves it right from 1 pixel in.
        return boxAt(xyGrid.left + axisPosition(axes[0]) + 1, xyGrid.bottom - axisPosition(axes[1]) - 17);
    case DRAG_UV:
        return boxAt(uvGrid.left + axisPosition(axes[3]) + 1, uvGrid.bottom - axisPosition(axes[4]) - 17);
    case DRAG_Z:
        return boxAt(zSlider.left + 1, zSlider.bottom - axisPosition(axes[2]) - 17);
    case DRAG_R:
        return boxAt(rSlider.left + 1, rSlider.bottom - axisPosition(axes[5]) - 17);
    default:
        return RECT{0, 0, 0, 0};
    }
}

int JoystickCtl::hitAxis(POINT point) const
{
    for (int index = 0; index < AXES; ++index)
    {
        if (PtInRect(&axes[static_cast<size_t>(index)].box, point))
            return index;
    }
    return -1;
}

int JoystickCtl::hitButton(POINT point) const
{
    for (int index = 0; index < BUTTONS; ++index)
    {
        if (PtInRect(&buttons[static_cast<size_t>(index)].box, point))
            return index;
    }
    return -1;
}

int JoystickCtl::helpAt(POINT point) const
{
    // Returns 0 when the point is on no element or area, and the caller then shows no help.
    if (hitAxis(point) >= 0)
        return IDS_JOY_AXIS_HELP;
    if (hitButton(point) >= 0)
        return IDS_JOY_BUTTON_HELP;
    if (PtInRect(&xyGrid, point))
        return IDS_JOY_XY_GRID_HELP;
    if (PtInRect(&zSlider, point))
        return IDS_JOY_Z_GRID_HELP;
    if (PtInRect(&uvGrid, point))
        return IDS_JOY_UV_GRID_HELP;
    if (PtInRect(&rSlider, point))
        return IDS_JOY_R_GRID_HELP;
    return 0;
}

int JoystickCtl::dragPosition(int low, int high, int coordinate)
{
    // The span between the grid margins is scaled to 0..127, and the result is clamped, so a
    // pointer outside the margins stays at the nearest end. For the X/Y grid, the inner span is 25
    // to 153.
    return std::max(0,
                    std::min(127, scaleValue(low + GRID_MARGIN, high - GRID_MARGIN - 1, coordinate, 0, 127)));
}

int JoystickCtl::getDragMode() const
{
    return getWindow() != nullptr ? WindowProperties::getInt(getWindow(), CAPTURED) : NO_DRAG;
}

LRESULT JoystickCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush.getHandle());
        return 1;
    }
    // Every hit test shows help for the part under the pointer; breaking to DefWindowProcA leaves
    // the hit-test result itself unchanged.
    case WM_NCHITTEST: {
        // Hit-test coordinates are on the screen, so they are converted to client coordinates
        // first.
        POINT point = pointOf(lParam);
        ScreenToClient(hwnd, &point);
        if (const int help = helpAt(point))
            gui->displayHelp(help);
        break;
    }
    case WM_MOUSEMOVE:
        drag(pointOf(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        press(pointOf(lParam), false);
        return 0;
    case WM_MBUTTONDOWN:
        press(pointOf(lParam), true);
        return 0;
    case WM_LBUTTONUP:
        release();
        return 0;
    case WM_RBUTTONDOWN:
        select(pointOf(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the drag is over.
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            endDrag();
        return 0;
    case WM_DESTROY:
        endDrag();
        break;
    default:
        // The wheel arrives as an application message defined in GuiMessages, with the pointer in
        // screen coordinates.
        if (message == GuiMessages::MSG_MOUSE_WHEEL)
        {
            wheel(wParam, lParam);
            return 0;
        }
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void JoystickCtl::press(POINT point, bool middle)
{
    const HWND window = getWindow();
    if (!middle && WindowProperties::hasFlag(window, MYLDOWN))
    {
        // The press synthesized below for a middle-button drag.
        RemovePropA(window, MYLDOWN);
        return;
    }
    // A second press while a drag is running ends the drag, for example a middle click that stops
    // a middle-button drag.
    if (WindowProperties::hasFlag(window, CAPTURED))
    {
        endDrag();
        return;
    }
    const int button = hitButton(point);
    if (button >= 0)
    {
        // Pressing a picture button only reports it; buttons are never dragged.
        pressed = JoyElementId::ofButton(0, button);
        if (listener != nullptr)
            listener->buttonPressed(button);
        return;
    }
    int mode = NO_DRAG;
    // Boxes are tried in the order X/Y, U/V, Z, R, and the first one that contains the point sets
    // the mode.
    for (const int candidate : {DRAG_XY, DRAG_UV, DRAG_Z, DRAG_R})
    {
        const RECT box = getMovableBox(candidate);
        if (PtInRect(&box, point))
        {
            mode = candidate;
            break;
        }
    }
    if (mode == NO_DRAG)
        return;
    WindowProperties::setInt(window, CAPTURED, mode);
    // In a middle drag the left button is held down synthetically until endDrag; middleLock
    // records that it must be released then.
    if (middle)
    {
        SetCursor(gui->getGdiManager().getRedCursor().getHandle());
        middleLock = true;
    }
    SetCapture(window);
    // The flag is set before the left-down is sent, so the WM_LBUTTONDOWN it produces is swallowed
    // by the check at the top of press.
    WindowProperties::setFlag(window, MYLDOWN, true);
    Controls::ControlCtl::SyntheticMouse::send(MOUSEEVENTF_LEFTDOWN);
}

void JoystickCtl::release()
{
    // The left button is up now, whoever pressed it.
    middleLock = false;
    // Releasing a picture button reports it and leaves any drag alone.
    if (pressed.selectsButton())
    {
        const int button = pressed.button.button;
        pressed = JoyElementId();
        if (listener != nullptr)
            listener->buttonReleased(button);
        return;
    }
    endDrag();
}

void JoystickCtl::endDrag()
{
    const HWND window = getWindow();
    if (!WindowProperties::hasFlag(window, CAPTURED))
        return;
    // Both properties are removed before the capture is released, so the WM_CAPTURECHANGED that
    // ReleaseCapture sends finds no drag and returns at once.
    RemovePropA(window, CAPTURED);
    RemovePropA(window, MYLDOWN);
    if (GetCapture() == window)
        ReleaseCapture();
    // The synthetic left-up is sent only while a middle drag still holds the left button.
    if (middleLock)
    {
        middleLock = false;
        Controls::ControlCtl::SyntheticMouse::send(MOUSEEVENTF_LEFTUP);
    }
}

void JoystickCtl::drag(POINT point)
{
    if (listener == nullptr)
        return;
    switch (getDragMode())
    {
    case DRAG_XY:
    case DRAG_UV: {
        const bool xy = getDragMode() == DRAG_XY;
        const RECT& grid = xy ? xyGrid : uvGrid;
        const int x = dragPosition(grid.left, grid.right, point.x);
        // Screen y grows downward, so it is flipped to make up the higher value; for example, the
        // top margin gives 127.
        const int y = 127 - dragPosition(grid.top, grid.bottom, point.y);
        const AxisElement& first = axes[xy ? 0 : 3];
        const AxisElement& second = axes[xy ? 1 : 4];
        // The listener hears only about real moves, compared against the values last set through
        // setAxisValue.
        if (x != first.value || y != second.value)
        {
            if (xy)
                listener->pad1Moved(x, y);
            else
                listener->pad2Moved(x, y);
        }
        break;
    }
    case DRAG_Z:
    case DRAG_R: {
        const bool z = getDragMode() == DRAG_Z;
        const RECT& slider = z ? zSlider : rSlider;
        const int position = 127 - dragPosition(slider.top, slider.bottom, point.y);
        if (position != axes[z ? 2 : 5].value)
        {
            if (z)
                listener->slider1Moved(position);
            else
                listener->slider2Moved(position);
        }
        break;
    }
    default:
        break;
    }
}

void JoystickCtl::wheel(WPARAM wParam, LPARAM lParam)
{
    POINT point = pointOf(lParam);
    ScreenToClient(getWindow(), &point);
    const int index = hitAxis(point);
    if (index < 0 || listener == nullptr)
        return;
    // Each 120-unit wheel notch is one step; a delta of 240 gives 2 steps, and a delta smaller
    // than one notch gives 0.
    const int steps = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
    const AxisElement& axis = axes[static_cast<size_t>(index)];
    // Within the range the backend reported, so that a pitch-bend axis wheels past 127.
    const int next = axis.value + steps;
    // Inclusive range check: on a 0..127 axis at 127, one step up gives 128 and is ignored.
    if (next >= std::min(axis.minimum, axis.maximum) && next <= std::max(axis.minimum, axis.maximum))
        listener->axisWheel(Backend::Joystick::JoyAxisElementId{0, index}, axis.value, steps);
}

void JoystickCtl::select(POINT point)
{
    if (listener == nullptr)
        return;
    // Axes are tested before buttons; a point on neither does nothing.
    const int axis = hitAxis(point);
    if (axis >= 0)
    {
        listener->axisSelected(axis);
        return;
    }
    const int button = hitButton(point);
    if (button >= 0)
        listener->buttonSelected(button);
}

void JoystickCtl::paint()
{
    const WindowsLib::PaintDc dc(getWindow());
    if (!dc)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextColor(dc.get(), backgroundBrush.getColor());
    {
        const WindowsLib::SelectedObject pen(dc.get(), gdi.getGreenPen2().getHandle());
        paintGrid(dc.get(), xyGrid, DRAG_XY);
        paintSlider(dc.get(), zSlider, DRAG_Z);
        paintGrid(dc.get(), uvGrid, DRAG_UV);
        paintSlider(dc.get(), rSlider, DRAG_R);
    }
    for (const AxisElement& axis : axes)
        paintAxis(dc.get(), axis);
    for (const ButtonElement& button : buttons)
        paintButton(dc.get(), button);
    const WindowsLib::SelectedObject font(dc.get(), gdi.getFont2().getHandle());
    SetTextColor(dc.get(), unselectedBrush.getColor());
    // The axis letters sit beside their grids and sliders; the V letter is placed relative to the
    // right edge of the U/V grid.
    const Letter letters[] = {
        {"Y", {4, 77, 34, 107}},     {"X", {86, 159, 116, 189}},
        {"Z", {171, 159, 201, 189}}, {"V", {uvGrid.right + 5, 77, uvGrid.right + 35, 107}},
        {"U", {450, 159, 480, 189}}, {"R", {365, 159, 395, 189}}};
    for (const Letter& letter : letters)
    {
        RECT rect = letter.rect;
        DrawTextA(dc.get(), letter.text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
    }
}

void JoystickCtl::paintGrid(HDC dc, const RECT& area, int mode) const
{
    FillRect(dc, &area, backgroundBrush.getHandle());
    for (int k = 0; k < GRID_LINES; ++k)
    {
        const int x = area.left + GRID_MARGIN + GRID_STEP * k;
        MoveToEx(dc, x, area.top + GRID_MARGIN, nullptr);
        LineTo(dc, x, area.top + GRID_LENGTH + GRID_MARGIN);
        const int y = area.top + GRID_MARGIN + GRID_STEP * k;
        MoveToEx(dc, area.left + GRID_MARGIN, y, nullptr);
        LineTo(dc, area.left + GRID_LENGTH + GRID_MARGIN - 1, y);
    }
    const bool xy = mode == DRAG_XY;
    // The movable box is framed only when at least one of the grid's two axes has a value of 0 or
    // more.
    if (axes[xy ? 0 : 3].value >= 0 || axes[xy ? 1 : 4].value >= 0)
        frameMovableBox(dc, mode);
}

void JoystickCtl::paintSlider(HDC dc, const RECT& area, int mode) const
{
    FillRect(dc, &area, backgroundBrush.getHandle());
    // Two vertical rails, 1 pixel inside each side of the slider, then nine ticks across it.
    for (const int x : {area.left + 1, area.right - 2})
    {
        MoveToEx(dc, x, area.top + GRID_MARGIN, nullptr);
        LineTo(dc, x, area.top + GRID_LENGTH + GRID_MARGIN);
    }
    for (int k = 0; k < GRID_LINES; ++k)
    {
        const int y = area.top + GRID_MARGIN + GRID_STEP * k;
        MoveToEx(dc, area.left + 1, y, nullptr);
        LineTo(dc, area.left + 16, y);
    }
    if (axes[mode == DRAG_Z ? 2 : 5].value >= 0)
        frameMovableBox(dc, mode);
}

void JoystickCtl::frameMovableBox(HDC dc, int mode) const
{
    const RECT box = getMovableBox(mode);
    const RECT inner = grown(box, -1);
    // Two frames, the second shrunk by 1, give the box a border 2 pixels thick.
    FrameRect(dc, &box, unselectedBrush.getHandle());
    FrameRect(dc, &inner, unselectedBrush.getHandle());
}

void JoystickCtl::frameElement(HDC dc, const RECT& box, bool selected) const
{
    const RECT frame = grown(box, 2);
    // An unselected element is framed in the background color, which erases a frame left over from
    // an earlier selection.
    FrameRect(dc, &frame, selected ? frameBrush.getHandle() : backgroundBrush.getHandle());
}

void JoystickCtl::paintAxis(HDC dc, const AxisElement& axis) const
{
    // Unassigned axes use the free brush; the value is drawn in a second font, further indented,
    // only when it is 0 or more.
    FillRect(dc, &axis.box, axis.unassigned ? freeBrush.getHandle() : unselectedBrush.getHandle());
    RECT name = axis.box;
    name.left += NAME_INDENT;
    DrawTextA(dc, axis.name.c_str(), -1, &name, DT_SINGLELINE | DT_VCENTER);
    if (axis.value >= 0)
    {
        const WindowsLib::SelectedObject font(dc, gui->getGdiManager().getFont4().getHandle());
        RECT value = axis.box;
        value.left += NAME_INDENT + VALUE_INDENT;
        DrawTextA(dc, std::to_string(axis.value).c_str(), -1, &value, DT_SINGLELINE | DT_VCENTER);
    }
    frameElement(dc, axis.box, axis.selected);
}

void JoystickCtl::paintButton(HDC dc, const ButtonElement& button) const
{
    // Pressed and unassigned together pick one of four fills; for example, a pressed free button
    // uses freeSelectedBrush.
    const WindowsLib::Brush& fill = button.pressed ? (button.unassigned ? freeSelectedBrush : selectedBrush)
                                                   : (button.unassigned ? freeBrush : unselectedBrush);
    FillRect(dc, &button.box, fill.getHandle());
    const GdiManager& gdi = gui->getGdiManager();
    const WindowsLib::SelectedObject font(dc, button.symbol ? gdi.getWebdingsFont().getHandle()
                                                            : gdi.getFont5().getHandle());
    RECT text = button.box;
    DrawTextA(dc, button.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    frameElement(dc, button.box, button.selected);
}

std::string getElementName(const JoyElementId& id)
{
    // Axis names get an Axis suffix, and buttons below FIRST_POV are numbered from 1. POV buttons
    // take their name from POV_NAMES, so index 33 gives POV Down; any other id gives a question
    // mark.
    if (id.selectsAxis())
        return Backend::Joystick::getAxisName(id.axis.axis) + " Axis";
    if (id.selectsButton())
    {
        if (id.button.button < FIRST_POV)
            return "Button " + std::to_string(id.button.button + 1);
        return POV_NAMES[id.button.button - FIRST_POV];
    }
    return "?";
}
}  // namespace Gui::Joystick
