/*
 * Draws a 128-key piano strip and turns mouse presses on it into note-on and note-off messages for
 * the parent window. The constructor builds one paint region and one hit region per key, so
 * hitTest and keyBounds work before create() makes the window. paint() fills each paint region
 * with a brush chosen from the key's lit count, selection and unused flags. The hilight, selection
 * and unused setters only change Key fields and invalidate what they touched, and the next
 * WM_PAINT shows the change. heldLeft and heldRight hold the note each button is sounding, -1 for
 * none, and button-up, mouse-leave and key changes read them to send the matching note-off.
 */
#include "gui/toolkit/MusicKeyboardCtl.h"

#include "base/Brush.h"
#include "base/Cursor.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "gui/toolkit/WidgetMessages.h"

#include <algorithm>

namespace Gui
{
const char* const MusicKeyboardCtl::WINDOW_CLASS = "PELMKeyClass2008";

namespace
{
// An octave is 7 white keys 7 pixels apart, so 49 pixels wide. Keys start 3 pixels down; white
// keys end at 43, which equals HEIGHT, and black keys end at 28.
constexpr int OCTAVE_WIDTH = 49;
constexpr int KEY_TOP = 3;
constexpr int WHITE_BOTTOM = 43;
constexpr int BLACK_BOTTOM = 28;
constexpr int LAST_NOTE = 127;
// Left edge of each note of an octave: white keys 7 apart, black keys over the gaps.
constexpr int KEY_X[12] = {0, 4, 7, 11, 14, 21, 25, 28, 32, 35, 39, 42};

HRGN rectRegion(int left, int top, int right, int bottom)
{
    return CreateRectRgn(left, top, right, bottom);
}

// Only the top end is capped: a negative note passes through, so callers check or clamp the low
// end themselves.
int clampNote(int note)
{
    return std::min(note, LAST_NOTE);
}
}  // namespace

// keys are value-initialised and then numbered, so keys[n].note == n, which hitTest and paint rely
// on when they turn a Key back into its note.
MusicKeyboardCtl::MusicKeyboardCtl(Gui::PelGuiIF& pelGui, const Brushes& keyBrushes)
    : gui(&pelGui)
    , keys(KEY_COUNT)
    , brushes(keyBrushes)
{
    for (int note = 0; note < KEY_COUNT; ++note)
        keys[static_cast<size_t>(note)].note = static_cast<unsigned char>(note);
    buildRegions();
}

// Semitones 1, 3, 6, 8 and 10 of each octave are the black keys; for example 61 % 12 == 1 is black
// and 60 is white.
bool MusicKeyboardCtl::isBlack(int note)
{
    const int inOctave = note % 12;
    return inOctave == 1 || inOctave == 3 || inOctave == 6 || inOctave == 8 || inOctave == 10;
}

void MusicKeyboardCtl::buildRegions()
{
    for (int note = 0; note < KEY_COUNT; ++note)
    {
        // For example, note 61 gives 49 * 5 + KEY_X[1] = 249, so its paint region spans x 249 to
        // 254 and its hit region 249 to 255. Note 127 (127 % 12 == 7) starts at 490 + 28 = 518,
        // and its hit region ends at 525, the control's WIDTH.
        const int x = OCTAVE_WIDTH * (note / 12) + KEY_X[note % 12];
        Key& key = keys[static_cast<size_t>(note)];
        if (isBlack(note))
        {
            key.paintRegion.reset(rectRegion(x, KEY_TOP, x + 5, BLACK_BOTTOM));
            key.hitRegion.reset(rectRegion(x, KEY_TOP, x + 6, BLACK_BOTTOM));
            continue;
        }
        // White paint regions are 6 wide on a 7-pixel pitch, which leaves a one-pixel column of
        // background between keys. Hit regions are 7 wide, so a click in that column still finds
        // the key on its left.
        key.paintRegion.reset(rectRegion(x, KEY_TOP, x + 6, WHITE_BOTTOM));
        key.hitRegion.reset(rectRegion(x, KEY_TOP, x + 7, WHITE_BOTTOM));
    }
    // White keys give up the parts their black neighbours cover.
    for (int note = 0; note < KEY_COUNT; ++note)
    {
        if (isBlack(note))
            continue;
        Key& key = keys[static_cast<size_t>(note)];
        for (int neighbour : {note - 1, note + 1})
        {
            if (neighbour < 0 || neighbour > LAST_NOTE || !isBlack(neighbour))
                continue;
            // Only the black key's paint region is cut away, and it is one pixel narrower than its
            // hit region, so that last column stays in both the black key's hit region and the
            // white neighbour's.
            const HGDIOBJ cut = keys[static_cast<size_t>(neighbour)].paintRegion.get();
            CombineRgn(static_cast<HRGN>(key.paintRegion.get()), static_cast<HRGN>(key.paintRegion.get()),
                       static_cast<HRGN>(cut), RGN_DIFF);
            CombineRgn(static_cast<HRGN>(key.hitRegion.get()), static_cast<HRGN>(key.hitRegion.get()),
                       static_cast<HRGN>(cut), RGN_DIFF);
        }
    }
}

void MusicKeyboardCtl::create(HINSTANCE instance, HWND parent, int x, int y, int id)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle());
    window.reset(createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, x, y, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance));
}

int MusicKeyboardCtl::hitTest(POINT point) const
{
    // Keys are tried in ascending order, so where hit regions overlap, the first match (the lower
    // note) is returned.
    for (const Key& key : keys)
    {
        if (PtInRegion(static_cast<HRGN>(key.hitRegion.get()), point.x, point.y))
            return key.note;
    }
    return -1;
}

RECT MusicKeyboardCtl::keyBounds(int note) const
{
    RECT bounds = {};
    // A note outside 0..127 gives an all-zero rectangle.
    if (note >= 0 && note < KEY_COUNT)
        GetRgnBox(static_cast<HRGN>(keys[static_cast<size_t>(note)].paintRegion.get()), &bounds);
    return bounds;
}

void MusicKeyboardCtl::repaintKey(int note)
{
    // Before create() there is no window to invalidate. FALSE skips erasing, since paint() fills
    // the key's whole region again anyway.
    if (!window)
        return;
    const RECT bounds = keyBounds(note);
    InvalidateRect(window.get(), &bounds, FALSE);
}

void MusicKeyboardCtl::repaintAll()
{
    if (window)
        InvalidateRect(window.get(), nullptr, FALSE);
}

void MusicKeyboardCtl::hilightNote(const Note& note, bool on)
{
    if (!note.isNote())
        return;
    Key& key = keys[note.getNumber()];
    // hilightCount counts overlapping note-ons: two ons and one off leave the key lit, and an off
    // at 0 stays at 0.
    key.hilightCount = on ? key.hilightCount + 1 : std::max(key.hilightCount - 1, 0);
    repaintKey(note.getNumber());
}

void MusicKeyboardCtl::clearHilight()
{
    for (Key& key : keys)
        key.hilightCount = 0;
    repaintAll();
}

void MusicKeyboardCtl::setSelected(const Note& note, bool selected)
{
    if (!note.isNote())
        return;
    keys[note.getNumber()].selected = selected;
    repaintKey(note.getNumber());
}

void MusicKeyboardCtl::setUnused(const Note& note, bool unused)
{
    if (!note.isNote())
        return;
    keys[note.getNumber()].unused = unused;
    repaintKey(note.getNumber());
}

void MusicKeyboardCtl::setRangeSelected(int first, int last, bool selected)
{
    if (first < 0 || last < 0)
        return;
    // A first above last selects nothing. An end above 127 is capped, so (10, 200) selects 10 to
    // 127.
    for (int note = first; note <= clampNote(last); ++note)
        keys[static_cast<size_t>(note)].selected = selected;
    repaintAll();
}

void MusicKeyboardCtl::selectRange(int a, int b)
{
    // The ends may come in either order and are clamped to 0..127: (70, 65) selects 65 to 70, and
    // (-3, 200) selects 0 to 127. Unlike setRangeSelected, this only ever selects.
    const int low = clampNote(std::max(std::min(a, b), 0));
    const int high = clampNote(std::max(std::max(a, b), 0));
    for (int note = low; note <= high; ++note)
        keys[static_cast<size_t>(note)].selected = true;
    repaintAll();
}

void MusicKeyboardCtl::setOthersSelected(const Note& except, bool selected)
{
    // With 254 every key flips, the except note included; otherwise only the except note keeps its
    // state.
    const bool invert = except.getNumber() == 254;
    for (Key& key : keys)
    {
        if (invert)
            key.selected = !key.selected;
        else if (key.note != except.getNumber())
            key.selected = selected;
    }
    repaintAll();
}

void MusicKeyboardCtl::setAllUnused()
{
    for (Key& key : keys)
        key.unused = true;
    repaintAll();
}

bool MusicKeyboardCtl::getNextSelected(Note& out, bool restart)
{
    // cursor remembers the last note returned: restart scans from 0, and no restart scans from the
    // note after it. After a false return cursor is -1, so the next call starts from 0 either way.
    // For example, with 60 and 64 selected the calls return 60, then 64, then false.
    for (int note = restart ? 0 : cursor + 1; note < KEY_COUNT; ++note)
    {
        if (keys[static_cast<size_t>(note)].selected)
        {
            cursor = note;
            out = Note(static_cast<unsigned char>(note));
            return true;
        }
    }
    cursor = -1;
    out = Note(Note::NONE);
    return false;
}

bool MusicKeyboardCtl::isMultipleSelected() const
{
    return std::count_if(keys.begin(), keys.end(), [](const Key& key) { return key.selected; }) > 1;
}

bool MusicKeyboardCtl::isAnySelected() const
{
    return std::any_of(keys.begin(), keys.end(), [](const Key& key) { return key.selected; });
}

const WindowsLib::Brush& MusicKeyboardCtl::fillOf(const Key& key) const
{
    // Lighting outranks selection, and selection outranks the unused mark: a sounding selected key
    // shows a lit brush. The selected brush is the same one for white and black keys.
    const bool black = isBlack(key.note);
    if (key.hilightCount > 0)
    {
        if (key.unused)
            return black ? *brushes.blackUnusedLit : *brushes.whiteUnusedLit;
        return black ? *brushes.blackLit : *brushes.whiteLit;
    }
    if (key.selected)
        return *brushes.selected;
    if (key.unused)
        return black ? *brushes.blackUnused : *brushes.whiteUnused;
    return black ? *brushes.blackNormal : *brushes.whiteNormal;
}

void MusicKeyboardCtl::paint(HWND hwnd)
{
    WindowsLib::PaintDc paintDc(hwnd);
    const HDC dc = paintDc.get();
    if (dc == nullptr)
        return;
    const RECT& update = paintDc.getPaintRect();
    for (const Key& key : keys)
    {
        const RECT bounds = keyBounds(key.note);
        // Only the horizontal extent is tested against the update rectangle, since every key spans
        // most of the control's height.
        if (bounds.right <= update.left || bounds.left >= update.right)
            continue;
        const WindowsLib::Brush& fill = fillOf(key);
        const auto region = static_cast<HRGN>(key.paintRegion.get());
        FillRgn(dc, region, fill.getHandle());
        // Black keys get a one-pixel frame in the background colour unless their fill already is
        // that colour, where the frame would not show.
        if (isBlack(key.note) && fill.getColor() != brushes.background->getColor())
            FrameRgn(dc, region, brushes.background->getHandle(), 1, 1);
    }
}

void MusicKeyboardCtl::notify(UINT message, int note) const
{
    // Sent, not posted: a release must never overtake the press it ends.
    SendMessageA(GetParent(window.get()), message, static_cast<WPARAM>(note | VELOCITY << 16),
                 GetDlgCtrlID(window.get()));
}

void MusicKeyboardCtl::buttonDown(LPARAM lParam, bool left)
{
    gui->setFocus();
    // The coordinates go through short, so points left of or above the client area stay negative
    // instead of wrapping to large values.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const int note = hitTest(point);
    if (note < 0)
        return;
    // TME_LEAVE asks for one WM_MOUSELEAVE, and that message releases both buttons, so moving off
    // the control does not leave a note sounding.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, window.get(), 0};
    TrackMouseEvent(&track);
    int& held = left ? heldLeft : heldRight;
    // A second press without a release in between (a lost button-up) ends the first note first.
    if (held >= 0 && held != note)
        release(left);
    held = note;
    notify(left ? WidgetMessages::UD_MKLNOTEON : WidgetMessages::UD_MKRNOTEON, note);
}

void MusicKeyboardCtl::release(bool left)
{
    int& held = left ? heldLeft : heldRight;
    if (held < 0)
        return;
    const int note = held;
    // held is cleared before the message is sent, so the parent, while handling it, already reads
    // -1 from getHeldLeft or getHeldRight.
    held = -1;
    notify(left ? WidgetMessages::UD_MKLNOTEOFF : WidgetMessages::UD_MKRNOTEOFF, note);
}

void MusicKeyboardCtl::follow(LPARAM screenPoint)
{
    if (heldLeft < 0 && heldRight < 0)
        return;
    // WM_NCHITTEST carries screen coordinates, so the point is mapped into the client area before
    // hit testing.
    POINT point = {static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    ScreenToClient(window.get(), &point);
    const int note = hitTest(point);
    if (note < 0)
        return;
    // A held button that slides onto another key ends the old note and starts the new one;
    // dragging from 60 to 62 sends off 60, then on 62. Points outside every hit region keep the
    // current note.
    if (heldLeft >= 0 && heldLeft != note)
    {
        release(true);
        heldLeft = note;
        notify(WidgetMessages::UD_MKLNOTEON, note);
    }
    if (heldRight >= 0 && heldRight != note)
    {
        release(false);
        heldRight = note;
        notify(WidgetMessages::UD_MKRNOTEON, note);
    }
}

LRESULT MusicKeyboardCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        // The window is created at 0 x 0, and here it is sized to WIDTH x HEIGHT, 525 x 43, which
        // the key layout exactly fills.
        SetWindowPos(hwnd, nullptr, 0, 0, WIDTH, HEIGHT, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_PAINT:
        paint(hwnd);
        return 0;
    // The background brush shows in the gaps between keys and in the strip above them. Returning 1
    // tells Windows the background is already erased.
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brushes.background->getHandle());
        return 1;
    }
    case WM_LBUTTONDOWN:
        buttonDown(lParam, true);
        return 0;
    case WM_RBUTTONDOWN:
        buttonDown(lParam, false);
        return 0;
    case WM_NCHITTEST:
        gui->displayHelp(hwnd);
        // The case breaks rather than returns, so DefWindowProcA still supplies the normal
        // hit-test result after the help display and drag tracking.
        follow(lParam);
        break;
    case WM_LBUTTONUP:
        release(true);
        return 0;
    case WM_RBUTTONUP:
        release(false);
        return 0;
    case WM_MOUSELEAVE:
        release(true);
        release(false);
        return 0;
    case WM_NCDESTROY:
        window.release();
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace Gui
