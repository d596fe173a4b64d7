/*
 * Draws the oscillator strips in one child window and turns clicks on them into Listener calls.
 * Each Osc holds one row's shown state: speed, mode, message, value, playing, and the DATA and
 * edit selection flags. It also owns its TimeIntervalCtl, created only once its row is painted or
 * laid out on screen. Row i starts at y ROW_HEIGHT times i. Painting goes through a kept
 * off-screen bitmap sized to the invalid area. Incoming values are gathered into a pending row
 * range that a timer turns into one repaint of the value boxes.
 */
#include "gui/screens/oscillators/OscCtl.h"

#include "base/Bitmap.h"
#include "base/NoteLengths.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/OscZonesResources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Gui::Oscillators
{
using Backend::MidiEngine::MidiMessage;

const char* const OscCtl::WINDOW_CLASS = "PELOscCtlClass_Quenby2008";

namespace
{
// The knob is requested at size 21 and copied as a 22-pixel square.
constexpr int KNOB_SIZE = 21;
constexpr int KNOB_BITMAP = 22;

int top(int index)
{
    // Rows touch each other; each strip's body is drawn 2 pixels inside its row.
    return OscCtl::ROW_HEIGHT * index;
}

bool inside(POINT point, int left, int topEdge, int right, int bottom)
{
    // All four edges are inclusive.
    return point.x >= left && point.x <= right && point.y >= topEdge && point.y <= bottom;
}

TimeIntervalCtl::Colours speedColours(const GdiManager& gdi)
{
    return TimeIntervalCtl::Colours{&gdi.getUnselectedButtonBrush(), &gdi.getBackroundBrush(),
                                    &gdi.getBackroundBrush(),        &gdi.getTextBrush(),
                                    &gdi.getUnusedButtonBrush(),     &gdi.getUnusedButtonBrush(),
                                    &gdi.getBackroundBrush()};
}
}  // namespace

OscCtl::Osc::Osc(OscCtl& owner, int stripIndex, int speedTicks, const TimeIntervalType& mode,
                 const MidiMessage& message)
    : control(&owner)
    , index(stripIndex)
    , speed(speedTicks)
    , speedMode(mode)
    , midiMessage(message)
{
}

void OscCtl::Osc::showSpeedCtl()
{
    const HWND owner = control->getWindow();
    // Does nothing without the strip window, or when the control already has a window. The
    // TimeIntervalCtl object is kept, so a destroyed window is made again on the same object.
    if (owner == nullptr || (speedCtl && speedCtl->getWindow() != nullptr))
        return;
    if (!speedCtl)
        speedCtl =
            std::make_unique<TimeIntervalCtl>(*control->gui, *control->skinner, *this, MIN_SPEED, MAX_SPEED,
                                              speedColours(control->gui->getGdiManager()), false);
    // The control is placed at x 80, 5 pixels below the row's top, using the instance of the strip
    // window.
    speedCtl->create(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE)), owner, 80,
                     top(index) + 5, SPEED_ID);
    // Only the shown interval is clamped to MIN_SPEED..MAX_SPEED; the strip's speed keeps the raw
    // value.
    speedCtl->setInterval(std::clamp(speed, MIN_SPEED, MAX_SPEED));
    speedCtl->setIntervalType(speedMode);
    if (speedCtl->getWindow() != nullptr)
        WindowProperties::setInt(speedCtl->getWindow(), "HELP", IDS_OSC_SPEED_HELP);
}

void OscCtl::Osc::setSpeed(int ticks)
{
    // speed keeps the unclamped ticks; only the speed control sees the clamped value.
    speed = ticks;
    if (speedCtl)
        speedCtl->setInterval(std::clamp(ticks, MIN_SPEED, MAX_SPEED));
}

void OscCtl::Osc::setSpeedMode(const TimeIntervalType& mode)
{
    speedMode = mode;
    if (speedCtl)
        speedCtl->setIntervalType(mode);
}

void OscCtl::Osc::intervalChanged(int ticks)
{
    // Edits go to the listener with the strip's current index, which addOsc and removeOsc keep
    // equal to its position.
    control->listener->speedChanged(index, ticks);
}

void OscCtl::Osc::intervalTypeChanged(const TimeIntervalType& type)
{
    control->listener->speedModeChanged(index, type);
}

POINT OscCtl::pointerOffset(int value, const MidiMessage& message)
{
    int shown = value;
    // Pitch bend and song position carry 14-bit values, so 0..16383 is scaled down to 0..127
    // first.
    if (message.getMessageType() == MidiMessage::PITCH_BEND ||
        message.getMessageType() == MidiMessage::SONG_POSITION)
        shown = scaleValue(0, 16383, value, 0, 127);
    const double angle = shown * 0.04328966254946565 + 1.9634954084936207;
    const double length = angle >= 2.5 && angle <= 5.3 ? 10.5 : 9.5;
    // The result is the pointer's end relative to the knob centre in pixels, with y pointing down
    // as GDI coordinates do.
    return POINT{static_cast<LONG>(std::cos(angle) * length), static_cast<LONG>(std::sin(angle) * length)};
}

// Each part is drawn only where area, the repainted rectangle in client coordinates, reaches it. A
// value repaint over x 210 to 273 therefore skips the number, the play glyph and the event text.
void OscCtl::Osc::paint(HDC dc, HDC knobDc, const RECT& r, const RECT& area) const
{
    const GdiManager& gdi = control->gui->getGdiManager();
    FillRect(dc, &r, gdi.getUnselectedButtonBrush().getHandle());

    // Number and play indicator lie left of the speed control, the knob and value box from x 210 to 272,
    // the event from x 296 on.
    if (area.left < 200)
    {
        SetTextColor(dc, dataSelected ? gdi.getSelectedButtonBrush().getColor()
                                      : gdi.getBackroundBrush().getColor());
        RECT numberRect = r;
        OffsetRect(&numberRect, 8, 0);
        const std::string number = std::to_string(index + 1);
        DrawTextA(dc, number.c_str(), static_cast<int>(number.size()), &numberRect,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT);

        // Playing moves the glyph's left edge from 32 to 40.
        RECT playRect = {playing ? 40 : 32, r.top - 1, 142, r.bottom - 1};
        SetTextColor(dc, playing ? gdi.getSelectedButtonBrush().getColor()
                                 : gdi.getUnusedButtonBrush().getColor());
        const WindowsLib::SelectedObject glyphFont(
            dc, (playing ? gdi.getWebdingsFont3() : gdi.getWebdingsFont2()).getHandle());
        DrawTextA(dc, playing ? "g" : "4", 1, &playRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }

    SetTextColor(dc, gdi.getBackroundBrush().getColor());
    const WindowsLib::SelectedObject font(dc, gdi.getFont4().getHandle());
    if (area.left < 273 && area.right > 210)
    {
        BitBlt(dc, 210, r.top + 2, KNOB_BITMAP, KNOB_BITMAP, knobDc, 0, 0, SRCCOPY);
        const POINT offset = pointerOffset(value, midiMessage);
        MoveToEx(dc, 221, r.top + 13, nullptr);
        LineTo(dc, 221 + offset.x, r.top + 13 + offset.y);

        RECT valueBox = {237, r.top + 4, 272, r.top + 22};
        FrameRect(dc, &valueBox, gdi.getBackroundBrush().getHandle());
        const std::string valueText = std::to_string(value);
        DrawTextA(dc, valueText.c_str(), static_cast<int>(valueText.size()), &valueBox,
                  DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }

    if (area.right > r.left + 294)
    {
        RECT eventRect = {r.left + 294, r.top, r.right + 294, r.bottom};
        const std::string event = midiMessage.getEventNameWithCcAndNoteDetail();
        DrawTextA(dc, event.c_str(), static_cast<int>(event.size()), &eventRect,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }

    // The frame 2 pixels outside the body is first drawn in the background colour, which erases an
    // earlier edit frame, and then in the frame colour when the strip is edit-selected.
    RECT frame = {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
    FrameRect(dc, &frame, gdi.getBackroundBrush().getHandle());
    if (editSelected)
        FrameRect(dc, &frame, gdi.getFrameBrush().getHandle());
}

// The knob bitmap comes from the GDI manager and is shared; it is selected into knobDc only while
// painting.
OscCtl::OscCtl(PelGuiIF& pelGui, Listener& clickListener)
    : gui(&pelGui)
    , skinner(&pelGui.getSkinner())
    , listener(&clickListener)
    , knob(&pelGui.getGdiManager().getKnob(pelGui.getGdiManager().getUnusedButtonBrush().getColor(),
                                           pelGui.getGdiManager().getUnselectedButtonBrush().getColor(), true,
                                           KNOB_SIZE))
{
}

OscCtl::~OscCtl()
{
    // The speed controls' windows go before this control's.
    strips.clear();
}

void OscCtl::create(HINSTANCE instance, HWND parent)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS, LoadCursor(nullptr, IDC_ARROW));
    // The speed controls paint themselves: the strips' picture leaves them out.
    const HWND window =
        createWindow(0, WINDOW_CLASS, "OscCtl", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 6, 25, WIDTH, 0,
                     parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    ownedWindow.reset(window);
    if (window != nullptr)
        WindowProperties::setInt(window, "HELP", IDS_OSC_CTL_HELP);
}

void OscCtl::addOsc(int at, int speedTicks, const TimeIntervalType& mode, const MidiMessage& message)
{
    // Any out-of-range at appends: at -1 and at equal to the count both go to the end.
    const int position = at >= 0 && at < getStripCount() ? at : getStripCount();
    // Later strips move down one row before the new strip takes the position: their index grows
    // and their speed control window moves by ROW_HEIGHT.
    for (int i = position; i < getStripCount(); ++i)
    {
        Osc& later = *strips[static_cast<size_t>(i)];
        ++later.index;
        if (later.speedCtl)
            later.speedCtl->moveBy(ROW_HEIGHT);
    }
    strips.insert(strips.begin() + position,
                  std::make_unique<Osc>(*this, position, speedTicks, mode, message));
    // resize also creates the speed controls of rows now on screen, including the new one.
    resize();
    invalidate(0, 0, 0, 0, true);
}

void OscCtl::removeOsc(int index)
{
    if (index < 0 || index >= getStripCount())
        return;
    // Later strips move up one row; the removed strip's speed control goes with its Osc.
    for (int i = index + 1; i < getStripCount(); ++i)
    {
        Osc& later = *strips[static_cast<size_t>(i)];
        --later.index;
        if (later.speedCtl)
            later.speedCtl->moveBy(-ROW_HEIGHT);
    }
    strips.erase(strips.begin() + index);
    resize();
    invalidate(0, 0, 0, 0, true);
}

void OscCtl::setOscillators(const std::vector<Backend::Oscillators::Oscillator>& oscillators)
{
    // Every strip is discarded with its speed control and rebuilt from the list. Playing is
    // copied, and selected becomes dataSelected; editSelected and value are not set here. The
    // cursors reset, so getNextSelected starts over. Nothing is invalidated here.
    strips.clear();
    cursors.reset();
    strips.reserve(oscillators.size());
    for (const Backend::Oscillators::Oscillator& oscillator : oscillators)
    {
        strips.push_back(std::make_unique<Osc>(*this, getStripCount(), oscillator.speed, oscillator.speedMode,
                                               oscillator.midiMessage));
        strips.back()->playing = oscillator.playing;
        strips.back()->dataSelected = oscillator.selected;
    }
    resize();
}

void OscCtl::clear()
{
    strips.clear();
    cursors.reset();
    resize();
}

void OscCtl::resize()
{
    if (getWindow() == nullptr)
        return;
    // For example, 3 strips give 3 times ROW_HEIGHT minus 1, leaving out the last row's bottom
    // pixel.
    const int height = strips.empty() ? 0 : ROW_HEIGHT * getStripCount() - 1;
    SetWindowPos(getWindow(), nullptr, 0, 0, WIDTH, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    showSpeedCtls(StripRows::onScreen(getWindow()));
}

void OscCtl::showSpeedCtls(const RECT& area)
{
    if (IsRectEmpty(&area))
        return;
    // area is in client coordinates; only rows that meet it get a speed control.
    const StripRows::Range rows =
        StripRows(ROW_HEIGHT).meeting(area.top, area.bottom, 0, ROW_HEIGHT - 1, getStripCount());
    for (int i = rows.first; i <= rows.last; ++i)
        strips[static_cast<size_t>(i)]->showSpeedCtl();
}

void OscCtl::invalidate(int left, int topEdge, int right, int bottom, bool erase)
{
    if (getWindow() == nullptr)
        return;
    // right <= left, as with four zeros, invalidates the whole window. UpdateWindow then paints at
    // once if anything is invalid.
    if (right <= left)
        InvalidateRect(getWindow(), nullptr, erase ? TRUE : FALSE);
    else
    {
        const RECT area = {left, topEdge, right, bottom};
        InvalidateRect(getWindow(), &area, erase ? TRUE : FALSE);
    }
    UpdateWindow(getWindow());
}

void OscCtl::setPlaying(int index, bool playing)
{
    Osc* strip = getOsc(index);
    if (strip == nullptr || strip->playing == playing)
        return;
    strip->playing = playing;
    // The stopped triangle starts at x 32, left of the playing square.
    invalidate(30, top(index) + 2, 79, top(index) + 28, false);
}

void OscCtl::setMessage(int index, const MidiMessage& message)
{
    Osc* strip = getOsc(index);
    if (strip == nullptr)
        return;
    const MidiMessage& old = strip->midiMessage;
    // Only type, D1, D2 and channel are compared; an equal message causes no repaint.
    if (old.getMessageType() == message.getMessageType() && old.getD1() == message.getD1() &&
        old.getD2() == message.getD2() && old.getChannel() == message.getChannel())
        return;
    strip->midiMessage = message;
    // The repaint spans the knob, the value box and the event text of that row.
    invalidate(212, top(index) + 2, 540, top(index) + 28, false);
}

void OscCtl::setValue(int index, int value)
{
    Osc* strip = getOsc(index);
    if (strip == nullptr || strip->value == value)
        return;
    strip->value = value;
    // A hidden control shows the value when it shows again: it is then painted whole.
    if (getWindow() == nullptr || !IsWindowVisible(getWindow()))
        return;
    // The pending range widens to cover every changed row: values for rows 4 and then 1 give 1..4.
    strip->valuePending = true;
    pendingFirst = std::min(pendingFirst, index);
    pendingLast = std::max(pendingLast, index);
    // Values can come many times a second: they are shown together, once per timer period. The timer runs
    // as long as values keep coming.
    if (!valueTimer && SetTimer(getWindow(), VALUE_TIMER, VALUE_REPAINT_MS, nullptr) != 0)
        valueTimer = true;
}

void OscCtl::paintPendingValues()
{
    // The reset state, INT_MAX and -1, means nothing is pending. A tick finding that stops the
    // timer, so it runs one quiet period past the last value.
    if (pendingLast < pendingFirst)
    {
        if (valueTimer)
            KillTimer(getWindow(), VALUE_TIMER);
        valueTimer = false;
        return;
    }
    // Clamped because strips may have been removed since the range was recorded.
    const int first = std::max(0, pendingFirst);
    const int last = std::min(getStripCount() - 1, pendingLast);
    pendingFirst = INT_MAX;
    pendingLast = -1;
    bool any = false;
    for (int i = first; i <= last; ++i)
    {
        // Flags inside the range are cleared whether set or not.
        any = any || strips[static_cast<size_t>(i)]->valuePending;
        strips[static_cast<size_t>(i)]->valuePending = false;
    }
    if (!any || !IsWindowVisible(getWindow()))
        return;
    // One area over the value boxes of every strip that has a new value, painted when the thread's messages
    // are done: updating at once would send the paint through the GUI's message hook, three server trips.
    const RECT area = {210, top(first) + 2, 273, top(last) + 28};
    InvalidateRect(getWindow(), &area, FALSE);
    ++valueRepaints;
}

void OscCtl::repaintOsc(int index)
{
    // A negative index repaints the whole window; otherwise one row, from its top to 30 below it.
    if (index < 0)
        invalidate(0, 0, 0, 0, true);
    else
        invalidate(0, top(index), 542, top(index) + 30, true);
}

OscCtl::Osc* OscCtl::getOsc(int index)
{
    return index >= 0 && index < getStripCount() ? strips[static_cast<size_t>(index)].get() : nullptr;
}

const OscCtl::Osc* OscCtl::getOsc(int index) const
{
    return index >= 0 && index < getStripCount() ? strips[static_cast<size_t>(index)].get() : nullptr;
}

bool OscCtl::isMultipleSelected(int kind) const
{
    // True only when more than one strip has the flag of that kind.
    return std::count_if(strips.begin(), strips.end(), [kind](const std::unique_ptr<Osc>& strip) {
               return kind == DATA ? strip->dataSelected : strip->editSelected;
           }) > 1;
}

// Each box lies within its strip's row: only the row under the point can hold it.
int OscCtl::boxAt(POINT point, int left, int right) const
{
    // Negative y is rejected before dividing, because integer division rounds toward zero and
    // would put y -5 in row 0.
    if (point.y < 0)
        return -1;
    const int i = point.y / ROW_HEIGHT;
    // The point must lie within x left..right and y top+2..top+27 of its row, inclusive.
    return i < getStripCount() && inside(point, left, top(i) + 2, right, top(i) + 27) ? i : -1;
}

int OscCtl::oscAt(POINT point) const
{
    return boxAt(point, 2, 539);
}

int OscCtl::playBoxAt(POINT point) const
{
    // Only x 42 to 53 of a row toggles play.
    return boxAt(point, 42, 53);
}

int OscCtl::numberBoxAt(POINT point) const
{
    // The number column, x 2 to 26, is the data selection box.
    return boxAt(point, 2, 26);
}

bool OscCtl::isSelected(const Backend::Oscillators::OscId& index, int kind) const
{
    const Osc* strip = getOsc(index);
    return strip != nullptr && (kind == DATA ? strip->dataSelected : strip->editSelected);
}

void OscCtl::setSelected(const Backend::Oscillators::OscId& index, bool selected, int kind)
{
    Osc* strip = getOsc(index);
    if (strip == nullptr || flagOf(*strip, kind) == selected)
        return;
    flagOf(*strip, kind) = selected;
    // A DATA change only repaints the number column, which paint colours by dataSelected; an edit
    // change repaints the whole row for the frame.
    if (kind == DATA)
        invalidate(0, top(index), 28, top(index) + 29, true);
    else
        invalidate(0, top(index), 541, top(index) + 29, true);
}

void OscCtl::setOthersSelected(const Backend::Oscillators::OscId& except, bool selected, int kind)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < getStripCount(); ++i)
    {
        if (i == except)
            continue;
        bool& flag = flagOf(*strips[static_cast<size_t>(i)], kind);
        // An except of -2 inverts every strip's flag instead of setting it, and no index equals
        // -2, so none is skipped.
        const bool value = except == -2 ? !flag : selected;
        if (flag == value)
            continue;
        flag = value;
        // Only strips whose flag changed widen the repaint range.
        first = first < 0 ? i : first;
        last = i;
    }
    // The changed strips repainted together.
    if (first >= 0)
        invalidate(0, top(first), 542, top(last) + 30, true);
}

bool OscCtl::selectRange(const Backend::Oscillators::OscId& first, const Backend::Oscillators::OscId& last,
                         int kind)
{
    // first and last may come in either order and are clamped into the list. Flags are only set,
    // never cleared, and the whole window is repainted.
    const int low = std::max(0, std::min(first, last));
    const int high = std::min(std::max(first, last), getStripCount() - 1);
    for (int i = low; i <= high; ++i)
        flagOf(*strips[static_cast<size_t>(i)], kind) = true;
    invalidate(0, 0, 0, 0, true);
    return true;
}

bool OscCtl::isAnySelected(int)
{
    // Whatever the kind asked for, only edit selection is counted.
    return std::any_of(strips.begin(), strips.end(),
                       [](const std::unique_ptr<Osc>& strip) { return strip->editSelected; });
}

Backend::Oscillators::OscId OscCtl::getNextSelected(bool restart, int kind)
{
    return cursors.next(restart, kind, getStripCount(),
                        [&](int i) { return flagOf(*strips[static_cast<size_t>(i)], kind); });
}

LRESULT OscCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case GuiMessages::MSG_SET_FOCUS:
        // Focus is handed on to the parent by a posted message.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case WM_PAINT: {
        // A strip that came on the screen gets its speed control once it is painted. Where the screen lies is
        // asked only then: under Wine each such question is three trips to the server.
        const RECT painted = paint();
        const StripRows::Range rows =
            StripRows(ROW_HEIGHT).meeting(painted.top, painted.bottom, 0, ROW_HEIGHT - 1, getStripCount());
        // The loop stops at the first painted row that lacks a live speed control. Only then is
        // the on-screen part asked for and its controls made, so when every painted row already
        // has one, that question is never asked.
        for (int i = rows.first; i <= rows.last && !IsRectEmpty(&painted); ++i)
        {
            const Osc& strip = *strips[static_cast<size_t>(i)];
            if (strip.speedCtl && strip.speedCtl->getWindow() != nullptr)
                continue;
            const RECT onScreen = StripRows::onScreen(hwnd);
            RECT shown = {};
            if (IntersectRect(&shown, &painted, &onScreen))
                showSpeedCtls(shown);
            break;
        }
        return 0;
    }
    case WM_ERASEBKGND:
        // The whole client area is painted from the off-screen picture.
        return 1;
    case WM_TIMER:
        if (wParam == VALUE_TIMER)
        {
            paintPendingValues();
            return 0;
        }
        break;
    case WM_NCHITTEST:
        // Help follows the pointer on every hit test; the message still goes on to DefWindowProcA
        // for the hit result.
        showHelp(lParam);
        break;
    // Edit child controls take the text colour on the background brush returned here.
    case WM_CTLCOLOREDIT: {
        const GdiManager& gdi = gui->getGdiManager();
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, gdi.getTextBrush().getColor());
        SetBkColor(dc, gdi.getBackroundBrush().getColor());
        return reinterpret_cast<LRESULT>(gdi.getBackroundBrush().getHandle());
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Coordinates are cast through short so that positions left of or above the window stay
        // negative.
        handleButtonDown(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_RBUTTONDOWN: {
        // A right click anywhere in a strip's body reports an edit click; left and middle clicks
        // only hit the play and number boxes.
        const int index =
            oscAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        if (index >= 0)
            listener->oscClicked(index);
        return 0;
    }
    case WM_DESTROY:
        // The value timer is stopped together with the window, so no tick arrives afterwards.
        if (valueTimer)
            KillTimer(hwnd, VALUE_TIMER);
        valueTimer = false;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void OscCtl::handleButtonDown(POINT point)
{
    // The play box is tested before the number box; a click in neither is ignored.
    const int play = playBoxAt(point);
    if (play >= 0)
    {
        listener->playingToggled(play);
        return;
    }
    const int number = numberBoxAt(point);
    if (number >= 0)
        listener->oscDataClicked(number);
}

void OscCtl::showHelp(LPARAM screenPoint)
{
    // The hit test's lParam carries screen coordinates.
    POINT point = {static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    ScreenToClient(getWindow(), &point);
    int help = IDS_OSC_CTL_HELP;
    // Help is chosen by x alone, the same in every row and in the empty space below them.
    if (point.x >= 2 && point.x <= 26)
        help = IDS_OSC_NUMBER_HELP;
    else if (point.x >= 32 && point.x <= 63)
        help = IDS_OSC_PLAY_HELP;
    else if (point.x >= 200 && point.x <= 274)
        help = IDS_OSC_VALUE_HELP;
    gui->displayHelp(help);
}

// Through an off-screen picture of the part to paint: the paint rectangle, as far as the window shows it.
RECT OscCtl::paint()
{
    WindowsLib::PaintDc paintDc(getWindow());
    if (!paintDc)
        return RECT{};
    RECT client = {};
    GetClientRect(getWindow(), &client);
    RECT area = {};
    RECT clip = {};
    // Nothing is drawn when the paint rectangle misses the client area or the clip box; the empty
    // result tells windowProc to create no speed controls.
    if (!IntersectRect(&area, &paintDc.getPaintRect(), &client) ||
        GetClipBox(paintDc.get(), &clip) == ERROR || !IntersectRect(&area, &area, &clip))
        return RECT{};
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // The picture and its device contexts are kept for the next paint: making them asks the server about
    // the display again and again, and values repaint many times a second.
    if (!canvasDc || canvasSize.cx < width || canvasSize.cy < height)
    {
        canvasDc.reset();
        canvas.reset();
        // The canvas only grows, each side to the larger of old and new: 540 by 30 and then 100 by
        // 90 gives 540 by 90.
        canvasSize = SIZE{std::max<LONG>(width, canvasSize.cx), std::max<LONG>(height, canvasSize.cy)};
        canvas.reset(CreateCompatibleBitmap(paintDc.get(), canvasSize.cx, canvasSize.cy));
        canvasDc.reset(CreateCompatibleDC(paintDc.get()));
        if (!canvas || !canvasDc)
        {
            // With canvasDc emptied, the next paint tries to make the canvas again.
            canvasDc.reset();
            return RECT{};
        }
        SelectObject(canvasDc.get(), canvas.get());
    }
    if (!knobDc)
        knobDc.reset(CreateCompatibleDC(paintDc.get()));
    if (!knobDc)
        return RECT{};
    // The knob picture is shared: it is lent to this control only while it paints.
    const WindowsLib::SelectedObject knobSelected(knobDc.get(), knob->getHandle());
    const HDC dc = canvasDc.get();
    // The picture's origin is the area's corner: strips draw in client coordinates.
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    const GdiManager& gdi = gui->getGdiManager();
    const WindowsLib::SelectedObject pen(dc, gdi.getGreenPen().getHandle());
    FillRect(dc, &area, gdi.getBackroundBrush().getHandle());
    SetBkMode(dc, TRANSPARENT);
    // Strips are drawn only when area overlaps x 0 to 542.
    if (area.left <= 542 && area.right >= 0)
    {
        const StripRows::Range rows =
            StripRows(ROW_HEIGHT).meeting(area.top, area.bottom, 0, 30, getStripCount());
        for (int i = rows.first; i <= rows.last; ++i)
        {
            const int y0 = top(i);
            const RECT body = {2, y0 + 2, 540, y0 + 28};
            strips[static_cast<size_t>(i)]->paint(dc, knobDc.get(), body, area);
        }
    }
    // Only the repainted area is copied to the window, at the same client position.
    BitBlt(paintDc.get(), area.left, area.top, width, height, dc, area.left, area.top, SRCCOPY);
    return area;
}
}  // namespace Gui::Oscillators
