/*
 * Runs a child-window control that shows an interval as a knob and two boxes: a value box with
 * ticks or a short note-length name, and a unit box that toggles between tick and note modes. The
 * value is kept within [min, max]. position maps it to a knob position from 0 to 127,
 * logarithmically in tick mode and by note-length index otherwise, and intervalOf maps a knob
 * position back. Knob drags, the wheel, the note menu and the in-place tick editor all end in
 * changeInterval, which repaints and notifies the listener. Drag state lives in window properties
 * on the control's window.
 */
#include "gui/toolkit/TimeIntervalCtl.h"

#include "base/Bitmap.h"
#include "base/Brush.h"
#include "base/Cursor.h"
#include "base/MessageBlocks.h"
#include "base/NoteLengths.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/RegistrySettings.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Gui
{
const char* const TimeIntervalCtl::WINDOW_CLASS = "TimeIntervalCtl_PelQuenby2008";

namespace
{
// Property names: the first four hold drag state on the control's window, while CANCEL and
// EDIT_PREVIOUS live on the in-place editor.
const char* const CAPTURED = "CAPTURED";
const char* const CAPTURE_POS = "CAPTUREPOS";
const char* const CAPTURE_VAL = "CAPTUREVAL";
const char* const MY_LDOWN = "MYLDOWN";
const char* const CANCEL = "CANCEL";
const char* const EDIT_PREVIOUS = "SPEED_EDIT_SUBCLASS_PROPERTY";
// Posted by the editor once it lost the focus: it is destroyed outside its own WM_KILLFOCUS.
const UINT MSG_END_EDIT = MessageBlocks::WINDOW + 1;
// Added to the drag's start y when it is stored and subtracted again in drag, so both places must
// use this same constant.
const int CAPTURE_OFFSET = 2000;
const int BOX_WIDTH = 45;
const int BOX_HEIGHT = 20;
const int UNIT_OFFSET = 50;
const int UNIT_WIDTH = 30;
// Between a box's frame and its text, on each side.
const int UNIT_PADDING = 2;
const int BOX_GAP = 5;
// How long after the note menu closes a click on the value box still does not reopen it.
const int MENU_GUARD_MS = 20;
// The pointer's angle in radians is position() * POINTER_STEP + POINTER_START, as passed to
// std::cos and std::sin in paint.
const double POINTER_START = 1.9634954084936207;
const double POINTER_STEP = 0.04328966254946565;

struct ShortName
{
    int ticks;
    const char* text;
};

// Tick counts that have a short name for the value box. Any other note value shows as ?.
const ShortName SHORT_NAMES[] = {
    {20, "1/64 T"},  {40, "1/32 T"}, {60, "1/32"},   {80, "1/16 T"},  {120, "1/16"}, {160, "1/8 T"},
    {180, "1/16 D"}, {240, "1/8"},   {320, "1/4 T"}, {360, "1/8 D"},  {480, "1/4"},  {640, "1/2 T"},
    {720, "1/4 D"},  {960, "1/2"},   {1280, "1 T"},  {1440, "1/2 D"}, {1920, "1"},   {2880, "1 D"},
    {3840, "2"},     {7680, "4"},    {15360, "8"},   {30720, "16"},
};

const char* shortName(int ticks)
{
    for (const ShortName& name : SHORT_NAMES)
    {
        if (name.ticks == ticks)
            return name.text;
    }
    return "?";
}

POINT pointOf(LPARAM lParam)
{
    // The cast through short keeps the sign, so points above or left of the window, which captured
    // mouse moves can report, stay negative.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

TimeIntervalCtl* controlOf(HWND window)
{
    return WindowsLib::WindowBase::find<TimeIntervalCtl>(window, TimeIntervalCtl::WINDOW_PROPERTY);
}

void frameAndFill(HDC dc, const RECT& box, HBRUSH frame, HBRUSH fill)
{
    FrameRect(dc, &box, frame);
    const RECT inside = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    FillRect(dc, &inside, fill);
}
}  // namespace

TimeIntervalCtl::TimeIntervalCtl(Gui::PelGuiIF& pelGui, Skinner& controlSkinner, Listener& intervalListener,
                                 int minTicks, int maxTicks, const Colours& controlColours, bool atRight)
    : gui(&pelGui)
    , skinner(&controlSkinner)
    , listener(&intervalListener)
    , knob(&pelGui.getGdiManager().getKnob(pelGui.getGdiManager().getSelectedButtonBrush().getColor(),
                                           controlColours.background->getColor(), false, KNOB_SIZE))
    , disabledKnob(&pelGui.getGdiManager().getKnob(pelGui.getGdiManager().getDisabledButtonBrush().getColor(),
                                                   controlColours.background->getColor(), false, KNOB_SIZE))
    , menu(pelGui.getGdiManager())
    , colours(controlColours)
    , knobRight(atRight)
    , unitWidth(UNIT_WIDTH)
    , min(minTicks)
    , max(maxTicks)
{
    menu.setItemsPerColumn(64);
    // The loop runs from the index of max down to the index of min, but stops above index 0, so
    // index 0 never becomes an item. Each item's id is its tick count, which chooseFromMenu
    // matches against value and feeds to changeInterval.
    for (int index = noteLengthToIndex(max); index >= noteLengthToIndex(min) && index > 0; --index)
    {
        const int ticks = noteLengthFromIndex(index);
        menu.addItem(noteLengthToString(ticks), static_cast<unsigned>(ticks));
    }
}

int TimeIntervalCtl::width() const
{
    return knobSize + BOX_GAP + UNIT_OFFSET + unitWidth;
}

void TimeIntervalCtl::create(HINSTANCE instance, HWND parent, int x, int y, int id)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle());
    {
        const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        const WindowsLib::SelectedObject font(dc.get(), gui->getGdiManager().getSmallFont().getHandle());
        // unitWidth grows to fit the wider unit label in the small font, plus a 1-pixel frame and
        // UNIT_PADDING on each side. A 24-pixel label gives 24 + 6 = 30.
        for (const char* unit : {"NOTE", "PPQ"})
        {
            SIZE extent = {};
            GetTextExtentPoint32A(dc.get(), unit, static_cast<int>(std::strlen(unit)), &extent);
            unitWidth = std::max(unitWidth, static_cast<int>(extent.cx) + 2 * (1 + UNIT_PADDING));
        }
    }
    // width() uses unitWidth, so the window must be created after the measuring above.
    window.reset(createWindow(0, WINDOW_CLASS, "TimeIntervalCtl", WS_CHILD | WS_VISIBLE, x, y, width(),
                              knobSize, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance));
    if (window)
        skinner->skinWindow(window.get());
}

void TimeIntervalCtl::moveBy(int dy)
{
    if (!window)
        return;
    RECT bounds = {};
    GetWindowRect(window.get(), &bounds);
    MapWindowPoints(nullptr, GetParent(window.get()), reinterpret_cast<POINT*>(&bounds), 2);
    // Moves the control vertically by dy within its parent, keeping its x, size and z-order.
    SetWindowPos(window.get(), nullptr, bounds.left, bounds.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

RECT TimeIntervalCtl::knobRect() const
{
    // With the knob at the right, the boxes start at x = 0 and the knob follows the unit box.
    // Otherwise the knob sits at x = 0 and the boxes follow it.
    const int x = knobRight ? UNIT_OFFSET + unitWidth + BOX_GAP : 0;
    return RECT{x, 0, x + knobSize, knobSize};
}

RECT TimeIntervalCtl::valueRect() const
{
    const int left = knobRight ? 0 : knobSize + BOX_GAP;
    return RECT{left, 0, left + BOX_WIDTH, BOX_HEIGHT};
}

RECT TimeIntervalCtl::unitRect() const
{
    const int left = (knobRight ? 0 : knobSize + BOX_GAP) + UNIT_OFFSET;
    return RECT{left, 0, left + unitWidth, BOX_HEIGHT};
}

void TimeIntervalCtl::repaint()
{
    if (!window)
        return;
    // No erase is asked for because paint fills the whole client area. UpdateWindow then paints at
    // once instead of waiting for the queue.
    InvalidateRect(window.get(), nullptr, FALSE);
    UpdateWindow(window.get());
}

void TimeIntervalCtl::setIntervalType(const TimeIntervalType& intervalType)
{
    if (intervalType == type)
        return;
    type = intervalType;
    repaint();
}

void TimeIntervalCtl::setInterval(int ticks)
{
    // std::max(min, max) keeps std::clamp's bounds ordered when max < min, in which case every
    // value becomes min. Unlike changeInterval, this setter does not notify the listener.
    const int clamped = std::clamp(ticks, min, std::max(min, max));
    if (clamped == value)
        return;
    value = clamped;
    repaint();
}

void TimeIntervalCtl::setInvalid(bool isInvalid)
{
    invalid = isInvalid;
    repaint();
}

int TimeIntervalCtl::position() const
{
    if (type.getType() == TimeIntervalType::TICKS)
    {
        // Ticks map logarithmically, min to 127 and max to 0. Example: min 10, max 1000 and value
        // 100 give a ratio of 0.5, and floor(127 - 63.5 + 0.5) = 64.
        if (max <= min || value <= 0)
            return 127;
        const float lnMin = std::log(static_cast<float>(min));
        const float lnMax = std::log(static_cast<float>(max));
        const float lnValue = std::log(static_cast<float>(value));
        return static_cast<int>(std::floor(127.0f - (lnValue - lnMin) / (lnMax - lnMin) * 127.0f + 0.5f));
    }
    int a = noteLengthToIndex(min);
    int b = noteLengthToIndex(max);
    int n = noteLengthToNearestIndex(value);
    // With a descending index range, the bounds are swapped and n is mirrored within them, so one
    // scaling serves both orders.
    if (b < a)
    {
        std::swap(a, b);
        n = a + b - n;
    }
    if (a == b)
        return 127;
    return 127 - std::clamp(scaleValue(a, b, n, 0, 127), 0, 127);
}

int TimeIntervalCtl::intervalOf(int knobPosition) const
{
    if (type.getType() == TimeIntervalType::TICKS)
    {
        // With an empty or inverted tick range, every knob position gives min.
        if (max <= min)
            return min;
        return scaleExponential(std::clamp(knobPosition, 0, 127), min, max);
    }
    const int a = noteLengthToIndex(min);
    const int b = noteLengthToIndex(max);
    if (a == b)
        return noteLengthFromIndex(a);
    const int e =
        b < a ? a + b - scaleValue(0, 127, knobPosition, b, a) : scaleValue(0, 127, knobPosition, a, b);
    // a + b - e mirrors the scaled index within [a, b], matching the 127 - ... inversion in
    // position, so the two mappings agree in direction.
    return noteLengthFromIndex(a + b - std::min(b, std::max(e, a)));
}

std::string TimeIntervalCtl::valueText() const
{
    if (invalid)
        return "?";
    if (type.getType() == TimeIntervalType::TICKS)
        return std::to_string(value);
    return shortName(value);
}

std::string TimeIntervalCtl::unitText() const
{
    switch (type.getType())
    {
    case TimeIntervalType::NOTE_INTERVAL:
        return "NOTE";
    case TimeIntervalType::TICKS:
        return "PPQ";
    default:
        return "?";
    }
}

// Unlike setInterval, this notifies the listener. It does so even when clamping leaves the value
// as it was, for example when ticks lie beyond max while value is already max.
void TimeIntervalCtl::changeInterval(int ticks)
{
    if (ticks == value)
        return;
    const int old = value;
    value = std::clamp(ticks, min, std::max(min, max));
    if (value != old)
        repaint();
    listener->intervalChanged(value);
}

LRESULT TimeIntervalCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == GuiMessages::MSG_MOUSE_WHEEL)
    {
        wheel(wParam, lParam);
        return 0;
    }
    // Describes the value box for index 0 and the unit box for index 1, returning 1. Any other
    // index returns 0.
    if (message == WidgetMessages::UD_GETTEXTBOX)
        return describeTextBox(wParam, *reinterpret_cast<WidgetMessages::TextBox*>(lParam)) ? 1 : 0;
    switch (message)
    {
    case WM_PAINT:
        paint(hwnd);
        return 0;
    case WM_NCHITTEST:
        // The help display is a side effect; DefWindowProcA still computes the hit-test result.
        gui->displayHelp(hwnd);
        break;
    case WM_LBUTTONDOWN:
        buttonDown(pointOf(lParam), false);
        return 0;
    case WM_MBUTTONDOWN:
        buttonDown(pointOf(lParam), true);
        return 0;
    case WM_MOUSEMOVE:
        drag(pointOf(lParam).y);
        return 0;
    case WM_LBUTTONUP:
        // Releasing the left button ends a knob drag, including the drag started with the middle
        // button.
        if (WindowProperties::hasFlag(hwnd, CAPTURED))
        {
            WindowProperties::setFlag(hwnd, CAPTURED, false);
            ReleaseCapture();
        }
        return 0;
    case WM_RBUTTONDOWN:
        return 0;
    case WM_TIMER:
        // MENU_GUARD_TIMER is the only timer, so any tick ends the menu guard and lets the value
        // box open the menu again.
        menuGuard = false;
        KillTimer(hwnd, wParam);
        return 0;
    case MSG_END_EDIT:
        // Only the editor that posted the message is destroyed. A post from an editor that has
        // already been replaced is ignored.
        if (editor != nullptr && reinterpret_cast<HWND>(wParam) == editor)
            endEdit(editor);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, MENU_GUARD_TIMER);
        RemovePropA(hwnd, CAPTURE_POS);
        RemovePropA(hwnd, CAPTURE_VAL);
        WindowProperties::setFlag(hwnd, CAPTURED, false);
        WindowProperties::setFlag(hwnd, MY_LDOWN, false);
        break;
    case WM_NCDESTROY:
        // The window is already being destroyed, so the handle is released rather than destroyed
        // again.
        window.release();
        editor = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void TimeIntervalCtl::buttonDown(POINT point, bool middle)
{
    // The left press synthesized below arrives here with MY_LDOWN set. It is swallowed, and the
    // flag is cleared.
    if (!middle && WindowProperties::hasFlag(window.get(), MY_LDOWN))
    {
        WindowProperties::setFlag(window.get(), MY_LDOWN, false);
        return;
    }
    // A press during a drag ends the drag and restores the arrow cursor.
    if (WindowProperties::hasFlag(window.get(), CAPTURED))
    {
        WindowProperties::setFlag(window.get(), CAPTURED, false);
        ReleaseCapture();
        SetCursor(WindowsLib::Cursor::getSharedArrow().getHandle());
        return;
    }
    // Asks for WM_MOUSELEAVE once the pointer leaves the control.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, window.get(), 0};
    TrackMouseEvent(&track);
    const RECT knobArea = knobRect();
    const RECT valueArea = valueRect();
    const RECT unitArea = unitRect();
    if (PtInRect(&knobArea, point))
    {
        if (middle)
            SetCursor(gui->getGdiManager().getRedCursor().getHandle());
        WindowProperties::setFlag(window.get(), CAPTURED, true);
        // Stores the press's y and the knob position at that moment; drag measures every move from
        // these two.
        WindowProperties::setInt(window.get(), CAPTURE_POS, point.y + CAPTURE_OFFSET);
        WindowProperties::setInt(window.get(), CAPTURE_VAL, position());
        SetCapture(window.get());
        // The drag then ends with the next left release, whichever button started it.
        WindowProperties::setFlag(window.get(), MY_LDOWN, true);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        SendInput(1, &input, sizeof(input));
    }
    else if (PtInRect(&valueArea, point))
    {
        edit();
    }
    else if (PtInRect(&unitArea, point))
    {
        // The value itself is not converted; only the mode, and so how the value is shown and
        // mapped to the knob, changes.
        type = TimeIntervalType(type.getType() == TimeIntervalType::TICKS ? TimeIntervalType::NOTE_INTERVAL
                                                                          : TimeIntervalType::TICKS);
        repaint();
        listener->intervalTypeChanged(type);
    }
}

void TimeIntervalCtl::drag(int y)
{
    if (!WindowProperties::hasFlag(window.get(), CAPTURED))
        return;
    // A sensitivity below 1 (a bad registry value) steps as 1 would.
    const int sensitivity = std::max(gui->getRegistrySettings().getMouseSensitivity(), 1);
    const int start = WindowProperties::getInt(window.get(), CAPTURE_POS);
    // Moving up raises the position. Example: press at y 40 stores 2040 with position 60. At y 20
    // with sensitivity 2, the position is 60 + (2040 - 20 - 2000) / 2 = 70.
    const int p =
        WindowProperties::getInt(window.get(), CAPTURE_VAL) + (start - y - CAPTURE_OFFSET) / sensitivity;
    changeInterval(intervalOf(p));
}

void TimeIntervalCtl::wheel(WPARAM wParam, LPARAM lParam)
{
    // A notch is WHEEL_DELTA. Smaller deltas truncate to 0 steps.
    const int steps = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
    POINT point = pointOf(lParam);
    // The point arrives in screen coordinates and is converted for the box tests.
    ScreenToClient(window.get(), &point);
    const RECT knobArea = knobRect();
    const RECT valueArea = valueRect();
    const bool ticks = type.getType() == TimeIntervalType::TICKS;
    int next = 0;
    // Over the value box, a notch steps ticks by one or the note index by one. Over the knob,
    // ticks step by one knob position and the note index steps the other way. Anywhere else the
    // wheel does nothing.
    if (PtInRect(&valueArea, point))
        next = ticks ? value + steps : noteLengthFromIndex(noteIndexStep(steps));
    else if (PtInRect(&knobArea, point))
        next = ticks ? intervalOf(std::clamp(position() + steps, 0, 127))
                     : noteLengthFromIndex(noteIndexStep(-steps));
    else
        return;
    changeInterval(std::clamp(next, min, std::max(min, max)));
}

int TimeIntervalCtl::noteIndexStep(int steps) const
{
    const int low = noteLengthToNearestIndex(min);
    const int high = noteLengthToNearestIndex(max);
    // The index is clamped to the range between min's and max's indices, whichever of the two is
    // lower.
    return std::clamp(noteLengthToNearestIndex(value) + steps, std::min(low, high), std::max(low, high));
}

void TimeIntervalCtl::edit()
{
    if (type.getType() == TimeIntervalType::TICKS)
        openEditor();
    else
        chooseFromMenu();
}

void TimeIntervalCtl::openEditor()
{
    // Only one editor exists at a time.
    if (editor != nullptr)
        return;
    const RECT box = valueRect();
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window.get(), GWLP_HINSTANCE));
    // The edit sits just inside the value box's frame and starts with the value in ticks.
    editor = CreateWindowExA(0, "Edit", std::to_string(value).c_str(), WS_CHILD | WS_VISIBLE | ES_CENTER,
                             box.left + 1, 3, 43, 16, window.get(), nullptr, instance, nullptr);
    if (editor == nullptr)
        return;
    SendMessageA(editor, WM_SETFONT, reinterpret_cast<WPARAM>(gui->getGdiManager().getFont4().getHandle()),
                 TRUE);
    // Lets editProc find this control through controlOf.
    SetPropA(editor, WINDOW_PROPERTY, static_cast<HANDLE>(static_cast<WindowsLib::WindowBase*>(this)));
    WindowProperties::subclass(editor, EDIT_PREVIOUS, &TimeIntervalCtl::editProc);
    // A selection past the text's end puts the caret after the last character.
    SendMessageA(editor, EM_SETSEL, 1000, 1000);
    SetFocus(editor);
    // With the mouse captured, a click outside the editor reaches editProc's WM_LBUTTONDOWN, which
    // moves the focus away and so ends the edit.
    SetCapture(editor);
}

void TimeIntervalCtl::chooseFromMenu()
{
    if (menuGuard)
        return;
    int index = -1;
    const auto& items = menu.getItems();
    // index stays -1 when no item's id equals the value.
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (static_cast<int>(items[i]->id) == value)
            index = static_cast<int>(i);
    }
    menu.setSelectedIndex(index);
    menuGuard = true;
    POINT corner = {valueRect().left, valueRect().bottom};
    ClientToScreen(window.get(), &corner);
    const int chosen = menu.show(window.get(), corner.x, corner.y);
    // The guard outlasts the menu by MENU_GUARD_MS, so a click that arrives just after the menu
    // closes does not reopen it at once.
    SetTimer(window.get(), MENU_GUARD_TIMER, MENU_GUARD_MS, nullptr);
    // Item ids are tick counts, so only a positive result is taken as a choice.
    if (chosen > 0)
        changeInterval(chosen);
}

void TimeIntervalCtl::endEdit(HWND edit)
{
    // Cleared before destruction, so openEditor and describeTextBox already see no editor.
    editor = nullptr;
    DestroyWindow(edit);
}

LRESULT CALLBACK TimeIntervalCtl::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TimeIntervalCtl* self = controlOf(hwnd);
    const HWND control = GetParent(hwnd);
    switch (message)
    {
    case WM_KILLFOCUS: {
        // The edit's own procedure handles the focus loss before the commit.
        const LRESULT result = WindowProperties::callPrevious(EDIT_PREVIOUS, hwnd, message, wParam, lParam);
        // Commits the typed number unless Escape set CANCEL. ENDED makes any later focus loss of
        // the same editor a no-op.
        if (self != nullptr && !WindowProperties::hasFlag(hwnd, CANCEL) &&
            !WindowProperties::hasFlag(hwnd, "ENDED"))
            self->changeInterval(WindowText::getWindowTextAsInt(hwnd));
        WindowProperties::setFlag(hwnd, "ENDED", true);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        // wParam carries this editor, so the control destroys only this one.
        PostMessageA(control, MSG_END_EDIT, reinterpret_cast<WPARAM>(hwnd), 0);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            WindowProperties::setFlag(hwnd, CANCEL, true);
        if (wParam == VK_RETURN || wParam == VK_ESCAPE)
        {
            // Moving the focus to the control's parent makes the editor lose focus, and the
            // WM_KILLFOCUS branch then commits or cancels.
            SetFocus(GetParent(control));
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        SetFocus(GetParent(control));
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = WindowProperties::callPrevious(EDIT_PREVIOUS, hwnd, message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Claims Escape and Return so that a dialog does not treat them as its cancel or default
        // keys.
        if (msg != nullptr && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_DESTROY:
        RemovePropA(hwnd, WINDOW_PROPERTY);
        RemovePropA(hwnd, CANCEL);
        RemovePropA(hwnd, "ENDED");
        return WindowProperties::unsubclassAndPass(EDIT_PREVIOUS, hwnd, message, wParam, lParam);
    default:
        break;
    }
    return WindowProperties::callPrevious(EDIT_PREVIOUS, hwnd, message, wParam, lParam);
}

void TimeIntervalCtl::paint(HWND hwnd)
{
    WindowsLib::PaintDc paintDc(hwnd);
    if (paintDc.get() == nullptr)
        return;
    RECT client = {};
    GetClientRect(hwnd, &client);
    // Everything is drawn into a memory bitmap and copied to the screen in one blit at the end.
    const WindowsLib::UniqueMemoryDc memory(CreateCompatibleDC(paintDc.get()));
    const WindowsLib::UniqueGdiObject canvas(
        CreateCompatibleBitmap(paintDc.get(), client.right, client.bottom));
    if (!memory || !canvas)
        return;
    const HDC dc = memory.get();
    const WindowsLib::SelectedObject canvasSelected(dc, canvas.get());
    const GdiManager& gdi = gui->getGdiManager();
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    FillRect(dc, &client, colours.background->getHandle());

    const RECT knobArea = knobRect();
    {
        const WindowsLib::UniqueMemoryDc knobDc(CreateCompatibleDC(dc));
        const WindowsLib::SelectedObject knobSelected(knobDc.get(),
                                                      (enabled ? knob : disabledKnob)->getHandle());
        BitBlt(dc, knobArea.left, 0, knobSize, knobSize, knobDc.get(), 0, 0, SRCCOPY);
    }
    // The pointer starts one pixel past the knob's centre and uses the same angle as the knob
    // position.
    const int cx = knobArea.left + knobSize / 2 + 1;
    const int cy = knobSize / 2 + 1;
    const double angle = position() * POINTER_STEP + POINTER_START;
    double radius = knobSize * 0.5 - 1;
    if (angle >= 2.5 && angle <= 5.3)
        radius += 1;
    {
        const WindowsLib::SelectedObject pen(dc,
                                             (enabled ? gdi.getGreenPen() : gdi.getBlackPen()).getHandle());
        MoveToEx(dc, cx, cy, nullptr);
        LineTo(dc, cx + static_cast<int>(std::cos(angle) * radius),
               cy + static_cast<int>(std::sin(angle) * radius));
    }

    SetBkMode(dc, TRANSPARENT);
    RECT valueBox = valueRect();
    frameAndFill(dc, valueBox,
                 (enabled ? colours.valueFrame : &gdi.getControlBorderDisabledBrush())->getHandle(),
                 (enabled ? colours.valueFill : &gdi.getDisabledButtonBrush())->getHandle());
    {
        const WindowsLib::SelectedObject font(dc, gdi.getFont4().getHandle());
        // The value's text is greyed when it is invalid or the control is disabled.
        SetTextColor(dc, invalid || !enabled ? gdi.getLabelDisabledBrush().getColor()
                                             : colours.valueText->getColor());
        const std::string text = valueText();
        DrawTextA(dc, text.c_str(), -1, &valueBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    RECT unitBox = unitRect();
    frameAndFill(dc, unitBox,
                 (enabled ? colours.unitFrame : &gdi.getControlBorderDisabledBrush())->getHandle(),
                 (enabled ? colours.unitFill : &gdi.getDisabledButtonBrush())->getHandle());
    {
        const WindowsLib::SelectedObject font(dc, gdi.getSmallFont().getHandle());
        SetTextColor(dc, colours.unitText->getColor());
        const std::string text = unitText();
        DrawTextA(dc, text.c_str(), -1, &unitBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    BitBlt(paintDc.get(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
}

bool TimeIntervalCtl::describeTextBox(WPARAM index, WidgetMessages::TextBox& box) const
{
    const GdiManager& gdi = gui->getGdiManager();
    if (index > 1)
        return false;
    const RECT frame = index == 0 ? valueRect() : unitRect();
    // The text area is the box inset by its 1-pixel frame.
    box.rect = RECT{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    box.font = (index == 0 ? gdi.getFont4() : gdi.getSmallFont()).getHandle();
    // While the in-place edit stands over the value box, the box's own text is not shown.
    box.text = index == 0 ? (editor != nullptr ? std::string() : valueText()) : unitText();
    return true;
}
}  // namespace Gui
