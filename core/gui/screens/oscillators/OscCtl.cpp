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
#include <cmath>
#include <string>

namespace Gui
{
namespace Oscillators
{
using Backend::MidiEngine::MidiMessage;

const char* const OscCtl::WINDOW_CLASS = "PELOscCtlClass_Quenby2008";

namespace
{
constexpr int KNOB_SIZE = 21;
constexpr int KNOB_BITMAP = 22;

int top(int index)
{
    return OscCtl::ROW_HEIGHT * index;
}

bool inside(POINT point, int left, int topEdge, int right, int bottom)
{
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
    const GdiManager& gdi = owner.gui->getGdiManager();
    speedCtl = std::make_unique<TimeIntervalCtl>(*owner.gui, *owner.skinner, *this, MIN_SPEED, MAX_SPEED,
                                                 speedColours(gdi), false);
    if (owner.getWindow() == nullptr)
        return;
    speedCtl->create(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner.getWindow(), GWLP_HINSTANCE)),
                     owner.getWindow(), 80, top(index) + 5, SPEED_ID);
    speedCtl->setInterval(std::clamp(speed, MIN_SPEED, MAX_SPEED));
    speedCtl->setIntervalType(speedMode);
    if (speedCtl->getWindow() != nullptr)
        WindowProperties::setInt(speedCtl->getWindow(), "HELP", IDS_OSC_SPEED_HELP);
}

void OscCtl::Osc::intervalChanged(int ticks)
{
    control->listener->speedChanged(index, ticks);
}

void OscCtl::Osc::intervalTypeChanged(const TimeIntervalType& type)
{
    control->listener->speedModeChanged(index, type);
}

POINT OscCtl::pointerOffset(int value, const MidiMessage& message)
{
    int shown = value;
    if (message.getMessageType() == MidiMessage::PITCH_BEND ||
        message.getMessageType() == MidiMessage::SONG_POSITION)
        shown = scaleValue(0, 16383, value, 0, 127);
    const double angle = shown * 0.04328966254946565 + 1.9634954084936207;
    const double length = angle >= 2.5 && angle <= 5.3 ? 10.5 : 9.5;
    return POINT{static_cast<LONG>(std::cos(angle) * length), static_cast<LONG>(std::sin(angle) * length)};
}

void OscCtl::Osc::paint(HDC dc, HDC knobDc, const RECT& r) const
{
    const GdiManager& gdi = control->gui->getGdiManager();
    FillRect(dc, &r, gdi.getUnselectedButtonBrush().getHandle());

    SetTextColor(dc,
                 dataSelected ? gdi.getSelectedButtonBrush().getColor() : gdi.getBackroundBrush().getColor());
    RECT numberRect = r;
    OffsetRect(&numberRect, 8, 0);
    const std::string number = std::to_string(index + 1);
    DrawTextA(dc, number.c_str(), static_cast<int>(number.size()), &numberRect,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    RECT playRect = {playing ? 40 : 32, r.top - 1, 142, r.bottom - 1};
    SetTextColor(dc,
                 playing ? gdi.getSelectedButtonBrush().getColor() : gdi.getUnusedButtonBrush().getColor());
    {
        const WindowsLib::SelectedObject glyphFont(
            dc, (playing ? gdi.getWebdingsFont3() : gdi.getWebdingsFont2()).getHandle());
        DrawTextA(dc, playing ? "g" : "4", 1, &playRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }

    SetTextColor(dc, gdi.getBackroundBrush().getColor());
    const WindowsLib::SelectedObject font(dc, gdi.getFont4().getHandle());
    BitBlt(dc, 210, r.top + 2, KNOB_BITMAP, KNOB_BITMAP, knobDc, 0, 0, SRCCOPY);
    const POINT offset = pointerOffset(value, midiMessage);
    MoveToEx(dc, 221, r.top + 13, nullptr);
    LineTo(dc, 221 + offset.x, r.top + 13 + offset.y);

    RECT valueBox = {237, r.top + 4, 272, r.top + 22};
    FrameRect(dc, &valueBox, gdi.getBackroundBrush().getHandle());
    const std::string valueText = std::to_string(value);
    DrawTextA(dc, valueText.c_str(), static_cast<int>(valueText.size()), &valueBox,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER);

    RECT eventRect = {r.left + 294, r.top, r.right + 294, r.bottom};
    const std::string event = midiMessage.getEventNameWithCcAndNoteDetail();
    DrawTextA(dc, event.c_str(), static_cast<int>(event.size()), &eventRect,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);

    RECT frame = {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
    FrameRect(dc, &frame, gdi.getBackroundBrush().getHandle());
    if (editSelected)
        FrameRect(dc, &frame, gdi.getFrameBrush().getHandle());
}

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
    if (getWindow() != nullptr && IsWindow(getWindow()))
        DestroyWindow(getWindow());
}

void OscCtl::registerClass(HINSTANCE instance)
{
    WNDCLASSA existing = {};
    if (GetClassInfoA(instance, WINDOW_CLASS, &existing) != FALSE)
        return;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &windowProcStatic<WINDOW_PROPERTY>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WINDOW_CLASS;
    RegisterClassA(&windowClass);
}

void OscCtl::create(HINSTANCE instance, HWND parent)
{
    registerClass(instance);
    // The speed controls paint themselves: the strips' picture leaves them out.
    const HWND window =
        createWindow(0, WINDOW_CLASS, "OscCtl", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 6, 25, WIDTH, 0,
                     parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    if (window != nullptr)
        WindowProperties::setInt(window, "HELP", IDS_OSC_CTL_HELP);
}

void OscCtl::addOsc(int at, int speedTicks, const TimeIntervalType& mode, const MidiMessage& message)
{
    const int position = at >= 0 && at < getStripCount() ? at : getStripCount();
    for (int i = position; i < getStripCount(); ++i)
    {
        Osc& later = *strips[static_cast<size_t>(i)];
        ++later.index;
        later.speedCtl->moveBy(ROW_HEIGHT);
    }
    strips.insert(strips.begin() + position,
                  std::make_unique<Osc>(*this, position, speedTicks, mode, message));
    resize();
    invalidate(0, 0, 0, 0, true);
}

void OscCtl::removeOsc(int index)
{
    if (index < 0 || index >= getStripCount())
        return;
    for (int i = index + 1; i < getStripCount(); ++i)
    {
        Osc& later = *strips[static_cast<size_t>(i)];
        --later.index;
        later.speedCtl->moveBy(-ROW_HEIGHT);
    }
    strips.erase(strips.begin() + index);
    resize();
    invalidate(0, 0, 0, 0, true);
}

void OscCtl::clear()
{
    strips.clear();
    editCursor = -1;
    dataCursor = -1;
    resize();
}

void OscCtl::resize()
{
    if (getWindow() == nullptr)
        return;
    const int height = strips.empty() ? 0 : ROW_HEIGHT * getStripCount() - 1;
    SetWindowPos(getWindow(), nullptr, 0, 0, WIDTH, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OscCtl::invalidate(int left, int topEdge, int right, int bottom, bool erase)
{
    if (getWindow() == nullptr)
        return;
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
    if (old.getMessageType() == message.getMessageType() && old.getD1() == message.getD1() &&
        old.getD2() == message.getD2() && old.getChannel() == message.getChannel())
        return;
    strip->midiMessage = message;
    invalidate(212, top(index) + 2, 540, top(index) + 28, false);
}

void OscCtl::setValue(int index, int value)
{
    Osc* strip = getOsc(index);
    if (strip == nullptr || strip->value == value)
        return;
    strip->value = value;
    strip->valuePending = true;
    // Values can come every tick: they are shown together, once per timer period.
    if (!valueTimer && getWindow() != nullptr &&
        SetTimer(getWindow(), VALUE_TIMER, VALUE_REPAINT_MS, nullptr) != 0)
        valueTimer = true;
}

void OscCtl::paintPendingValues()
{
    if (valueTimer)
        KillTimer(getWindow(), VALUE_TIMER);
    valueTimer = false;
    bool any = false;
    for (const auto& strip : strips)
    {
        if (!strip->valuePending)
            continue;
        strip->valuePending = false;
        const RECT area = {210, top(strip->index) + 2, 273, top(strip->index) + 28};
        InvalidateRect(getWindow(), &area, FALSE);
        any = true;
    }
    if (!any)
        return;
    ++valueRepaints;
    UpdateWindow(getWindow());
}

void OscCtl::repaintOsc(int index)
{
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
    return std::count_if(strips.begin(), strips.end(), [kind](const std::unique_ptr<Osc>& strip) {
               return kind == DATA ? strip->dataSelected : strip->editSelected;
           }) > 1;
}

int OscCtl::oscAt(POINT point) const
{
    for (int i = 0; i < getStripCount(); ++i)
    {
        if (inside(point, 2, top(i) + 2, 539, top(i) + 27))
            return i;
    }
    return -1;
}

int OscCtl::playBoxAt(POINT point) const
{
    for (int i = 0; i < getStripCount(); ++i)
    {
        if (inside(point, 42, top(i) + 2, 53, top(i) + 27))
            return i;
    }
    return -1;
}

int OscCtl::numberBoxAt(POINT point) const
{
    for (int i = 0; i < getStripCount(); ++i)
    {
        if (inside(point, 2, top(i) + 2, 26, top(i) + 27))
            return i;
    }
    return -1;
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
    if (kind == DATA)
        invalidate(0, top(index), 28, top(index) + 29, true);
    else
        invalidate(0, top(index), 541, top(index) + 29, true);
}

void OscCtl::setOthersSelected(const Backend::Oscillators::OscId& except, bool selected, int kind)
{
    for (int i = 0; i < getStripCount(); ++i)
    {
        if (i == except)
            continue;
        bool& flag = flagOf(*strips[static_cast<size_t>(i)], kind);
        const bool value = except == -2 ? !flag : selected;
        if (flag == value)
            continue;
        flag = value;
        repaintOsc(i);
    }
}

bool OscCtl::selectRange(const Backend::Oscillators::OscId& first, const Backend::Oscillators::OscId& last,
                         int kind)
{
    const int low = std::max(0, std::min(first, last));
    const int high = std::min(std::max(first, last), getStripCount() - 1);
    for (int i = low; i <= high; ++i)
        flagOf(*strips[static_cast<size_t>(i)], kind) = true;
    invalidate(0, 0, 0, 0, true);
    return true;
}

bool OscCtl::isAnySelected(int)
{
    return std::any_of(strips.begin(), strips.end(),
                       [](const std::unique_ptr<Osc>& strip) { return strip->editSelected; });
}

Backend::Oscillators::OscId OscCtl::getNextSelected(bool restart, int kind)
{
    int& cursor = kind == DATA ? dataCursor : editCursor;
    for (int i = restart ? 0 : cursor + 1; i < getStripCount(); ++i)
    {
        if (i >= 0 && flagOf(*strips[static_cast<size_t>(i)], kind))
        {
            cursor = i;
            return i;
        }
    }
    cursor = -1;
    return -1;
}

LRESULT OscCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case GuiMessages::MSG_SET_FOCUS:
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case WM_PAINT:
        paint();
        return 0;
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
        showHelp(lParam);
        break;
    case WM_CTLCOLOREDIT: {
        const GdiManager& gdi = gui->getGdiManager();
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, gdi.getTextBrush().getColor());
        SetBkColor(dc, gdi.getBackroundBrush().getColor());
        return reinterpret_cast<LRESULT>(gdi.getBackroundBrush().getHandle());
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        handleButtonDown(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_RBUTTONDOWN: {
        const int index =
            oscAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        if (index >= 0)
            listener->oscClicked(index);
        return 0;
    }
    case WM_DESTROY:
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
    POINT point = {static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    ScreenToClient(getWindow(), &point);
    int help = IDS_OSC_CTL_HELP;
    if (point.x >= 2 && point.x <= 26)
        help = IDS_OSC_NUMBER_HELP;
    else if (point.x >= 32 && point.x <= 63)
        help = IDS_OSC_PLAY_HELP;
    else if (point.x >= 200 && point.x <= 274)
        help = IDS_OSC_VALUE_HELP;
    gui->displayHelp(help);
}

void OscCtl::paint()
{
    WindowsLib::PaintDc paintDc(getWindow());
    if (!paintDc)
        return;
    RECT client = {};
    GetClientRect(getWindow(), &client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    const WindowsLib::UniqueMemoryDc memory(CreateCompatibleDC(paintDc.get()));
    const WindowsLib::UniqueGdiObject canvas(
        CreateCompatibleBitmap(paintDc.get(), client.right, client.bottom));
    const WindowsLib::UniqueMemoryDc knobDc(CreateCompatibleDC(paintDc.get()));
    if (!memory || !canvas || !knobDc)
        return;
    const HDC dc = memory.get();
    const WindowsLib::SelectedObject canvasSelected(dc, canvas.get());
    const WindowsLib::SelectedObject knobSelected(knobDc.get(), knob->getHandle());
    const GdiManager& gdi = gui->getGdiManager();
    const WindowsLib::SelectedObject pen(dc, gdi.getGreenPen().getHandle());
    FillRect(dc, &client, gdi.getBackroundBrush().getHandle());
    SetBkMode(dc, TRANSPARENT);
    const RECT& update = paintDc.getPaintRect();
    for (const auto& strip : strips)
    {
        const int y0 = top(strip->index);
        if (update.left <= 542 && update.right >= 0 && update.top <= y0 + 30 && update.bottom >= y0)
        {
            const RECT body = {2, y0 + 2, 540, y0 + 28};
            strip->paint(dc, knobDc.get(), body);
        }
    }
    BitBlt(paintDc.get(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
}
}  // namespace Oscillators
}  // namespace Gui
