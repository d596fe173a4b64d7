/*
 * Draws a clickable PC keyboard in a child window with a notched shape, keeps one state per key
 * and modifier combination, and turns mouse clicks into listener calls. KEY_LAYOUT fixes each
 * key's rectangle and also its order: orderOf turns a key into a (layout position, key value) pair
 * that sorts keyStates, so iteration follows the picture row by row. Most queries and edits go
 * through withCurrentModifiers and so see only the states of the combination last given to
 * setCurrentModifiers, while isAnySelected, countSelected, getNextSelected, clearPressed and
 * markAllUnassigned scan every stored state. Edits invalidate the grown key rectangle, and paint()
 * draws each key from its state. A left press records the pressed key, and exactly one release or
 * leave report follows it.
 */
#include "gui/screens/computerinput/ComputerKeyboardCtl.h"

#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/PelUtils.h"
#include "base/SelectedObject.h"
#include "gui/toolkit/GdiManager.h"

#include <vector>

namespace Gui::ComputerInput
{
namespace
{
// Row by row, left to right: the key order of range selection and of the selected-key lists.
const std::vector<ComputerKeyboardCtl::LayoutEntry> KEY_LAYOUT = {
    {27, {2, 2, 19, 22}},         // Escape
    {112, {42, 2, 59, 22}},       // F1
    {113, {62, 2, 79, 22}},       // F2
    {114, {82, 2, 99, 22}},       // F3
    {115, {102, 2, 119, 22}},     // F4
    {116, {132, 2, 149, 22}},     // F5
    {117, {152, 2, 169, 22}},     // F6
    {118, {172, 2, 189, 22}},     // F7
    {119, {192, 2, 209, 22}},     // F8
    {120, {222, 2, 239, 22}},     // F9
    {121, {242, 2, 259, 22}},     // F10
    {122, {262, 2, 279, 22}},     // F11
    {123, {282, 2, 299, 22}},     // F12
    {5, {312, 2, 329, 22}},       // Print Screen
    {145, {332, 2, 349, 22}},     // Scroll Lock
    {19, {352, 2, 369, 22}},      // Pause
    {192, {2, 32, 19, 52}},       // Quote
    {49, {22, 32, 39, 52}},       // 1
    {50, {42, 32, 59, 52}},       // 2
    {51, {62, 32, 79, 52}},       // 3
    {52, {82, 32, 99, 52}},       // 4
    {53, {102, 32, 119, 52}},     // 5
    {54, {122, 32, 139, 52}},     // 6
    {55, {142, 32, 159, 52}},     // 7
    {56, {162, 32, 179, 52}},     // 8
    {57, {182, 32, 199, 52}},     // 9
    {48, {202, 32, 219, 52}},     // 0
    {189, {222, 32, 239, 52}},    // Minus
    {187, {242, 32, 259, 52}},    // Equals
    {8, {262, 32, 299, 52}},      // Backspace
    {45, {312, 32, 329, 52}},     // Insert
    {36, {332, 32, 349, 52}},     // Home
    {33, {352, 32, 369, 52}},     // Page Up
    {144, {382, 32, 399, 52}},    // Num Lock
    {111, {402, 32, 419, 52}},    // Numpad /
    {106, {422, 32, 439, 52}},    // Numpad *
    {109, {442, 32, 459, 52}},    // Numpad -
    {9, {2, 57, 33, 77}},         // Tab
    {81, {36, 57, 53, 77}},       // Q
    {87, {56, 57, 73, 77}},       // W
    {69, {76, 57, 93, 77}},       // E
    {82, {96, 57, 113, 77}},      // R
    {84, {116, 57, 133, 77}},     // T
    {89, {136, 57, 153, 77}},     // Y
    {85, {156, 57, 173, 77}},     // U
    {73, {176, 57, 193, 77}},     // I
    {79, {196, 57, 213, 77}},     // O
    {80, {216, 57, 233, 77}},     // P
    {219, {236, 57, 253, 77}},    // Left Bracket
    {221, {256, 57, 273, 77}},    // Right Bracket
    {220, {276, 57, 299, 77}},    // Backslash
    {46, {312, 57, 329, 77}},     // Delete
    {35, {332, 57, 349, 77}},     // End
    {34, {352, 57, 369, 77}},     // Page Down
    {103, {382, 57, 399, 77}},    // Numpad 7
    {104, {402, 57, 419, 77}},    // Numpad 8
    {105, {422, 57, 439, 77}},    // Numpad 9
    {107, {442, 57, 459, 102}},   // Numpad +
    {20, {2, 82, 33, 102}},       // Caps Lock
    {65, {42, 82, 59, 102}},      // A
    {83, {62, 82, 79, 102}},      // S
    {68, {82, 82, 99, 102}},      // D
    {70, {102, 82, 119, 102}},    // F
    {71, {122, 82, 139, 102}},    // G
    {72, {142, 82, 159, 102}},    // H
    {74, {162, 82, 179, 102}},    // J
    {75, {182, 82, 199, 102}},    // K
    {76, {202, 82, 219, 102}},    // L
    {186, {222, 82, 239, 102}},   // Semicolon
    {222, {242, 82, 259, 102}},   // Apostrophe
    {13, {262, 82, 299, 102}},    // Enter
    {100, {382, 82, 399, 102}},   // Numpad 4
    {101, {402, 82, 419, 102}},   // Numpad 5
    {102, {422, 82, 439, 102}},   // Numpad 6
    {16, {2, 107, 47, 127}},      // Left Shift
    {90, {50, 107, 67, 127}},     // Z
    {88, {70, 107, 87, 127}},     // X
    {67, {90, 107, 107, 127}},    // C
    {86, {110, 107, 127, 127}},   // V
    {66, {130, 107, 147, 127}},   // B
    {78, {150, 107, 167, 127}},   // N
    {77, {170, 107, 187, 127}},   // M
    {188, {190, 107, 207, 127}},  // Comma
    {190, {210, 107, 227, 127}},  // Period
    {191, {230, 107, 247, 127}},  // Slash
    {1, {250, 107, 299, 127}},    // Right Shift
    {38, {332, 107, 349, 127}},   // Up
    {97, {382, 107, 399, 127}},   // Numpad 1
    {98, {402, 107, 419, 127}},   // Numpad 2
    {99, {422, 107, 439, 127}},   // Numpad 3
    {226, {442, 107, 459, 152}},  // Numpad Enter
    {17, {2, 132, 24, 152}},      // Left Control
    {91, {27, 132, 49, 152}},     // Left Windows
    {164, {52, 132, 74, 152}},    // Left Alt
    {32, {77, 132, 199, 152}},    // Space
    {165, {202, 132, 224, 152}},  // Right Alt
    {92, {227, 132, 249, 152}},   // Right Windows
    {93, {252, 132, 274, 152}},   // Windows Key
    {225, {277, 132, 299, 152}},  // Right Control
    {37, {312, 132, 329, 152}},   // Left
    {40, {332, 132, 349, 152}},   // Down
    {39, {352, 132, 369, 152}},   // Right
    {96, {382, 132, 419, 152}},   // Numpad 0
    {110, {422, 132, 439, 152}},  // Numpad .
};

// The corner above the numeric keypad belongs to no key and not to the window.
const RECT NOTCH = {380, 0, 470, 20};
// Width of the frame ring drawn around each key rectangle, which lies in the gap between
// neighbouring keys.
const int FRAME_GAP = 2;
// Buffer size for LoadStringA, counting the terminating null, so the help text keeps at most 5000
// characters.
const int HELP_BUFFER_SIZE = 5001;
const int VK_UP_ARROW = 38;
const int VK_LEFT_ARROW = 37;
const int VK_DOWN_ARROW = 40;
const int VK_RIGHT_ARROW = 39;

// Returns the key rectangle enlarged by FRAME_GAP on every side, the area of its frame. For
// example, Escape's {2, 2, 19, 22} becomes {0, 0, 21, 24}.
RECT grown(const RECT& rect)
{
    RECT result = rect;
    InflateRect(&result, FRAME_GAP, FRAME_GAP);
    return result;
}

// Builds a key from a code and a modifier set; makeKey and modifiersOf convert between Key and
// Modifiers, which changeModifiers needs to match and move states.
Key makeKey(int code, const ComputerKeyboardCtl::Modifiers& modifiers)
{
    return Key(KeyCode(code), modifiers.shift, modifiers.control, modifiers.alt, modifiers.win);
}

ComputerKeyboardCtl::Modifiers modifiersOf(const Key& key)
{
    ComputerKeyboardCtl::Modifiers modifiers;
    modifiers.shift = key.shift;
    modifiers.control = key.control;
    modifiers.alt = key.alt;
    modifiers.win = key.win;
    return modifiers;
}

// Sentinel returned by the selection iterators and stored in pressedKey when nothing is held;
// callers test its code against KeyCode::NONE.
const Key NO_KEY{KeyCode(KeyCode::NONE)};
}  // namespace

const char* const ComputerKeyboardCtl::WINDOW_CLASS = "PELCKeyClass_Quenby2008";

ComputerKeyboardCtl::ComputerKeyboardCtl(PelGuiIF& pelGui, const WindowsLib::Brush& assigned,
                                         const WindowsLib::Brush& assignedPressed,
                                         const WindowsLib::Brush& unassigned,
                                         const WindowsLib::Brush& unassignedPressed,
                                         const WindowsLib::Brush& keyFrame, const WindowsLib::Brush& unusable,
                                         const WindowsLib::Brush& selectionFrame, Listener* keyListener)
    : gui(&pelGui)
    , listener(keyListener)
    , assignedBrush(assigned)
    , assignedPressedBrush(assignedPressed)
    , unassignedBrush(unassigned)
    , unassignedPressedBrush(unassignedPressed)
    , keyFrameBrush(keyFrame)
    , unusableBrush(unusable)
    , selectionFrameBrush(selectionFrame)
{
    // The buffer starts zeroed, and helpText stays empty when the string resource cannot be
    // loaded, because LoadStringA then returns 0.
    std::vector<char> buffer(HELP_BUFFER_SIZE, '\0');
    if (LoadStringA(Backend::PelUtils::getDllInstance(), HELP_STRING, buffer.data(), HELP_BUFFER_SIZE) > 0)
        helpText = buffer.data();
    // The window shape is the full WIDTH by HEIGHT rectangle minus NOTCH, so the corner 380..470
    // by 0..20 belongs to no key and lets clicks reach the parent. If either region fails to
    // build, region stays as created or null, and WM_CREATE only installs a non-null one.
    region.reset(CreateRectRgn(0, 0, WIDTH, HEIGHT));
    const WindowsLib::UniqueGdiObject notch(CreateRectRgn(NOTCH.left, NOTCH.top, NOTCH.right, NOTCH.bottom));
    if (region && notch)
        CombineRgn(static_cast<HRGN>(region.get()), static_cast<HRGN>(region.get()),
                   static_cast<HRGN>(notch.get()), RGN_DIFF);
}

const std::vector<ComputerKeyboardCtl::LayoutEntry>& ComputerKeyboardCtl::getLayout()
{
    return KEY_LAYOUT;
}

// Linear search for the first layout entry with this code; -1 when the picture lacks it. Both the
// state order and range selection depend on this index.
int ComputerKeyboardCtl::positionOf(int code)
{
    for (size_t i = 0; i < KEY_LAYOUT.size(); ++i)
    {
        if (KEY_LAYOUT[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

bool ComputerKeyboardCtl::getKeyRect(int code, RECT& rect)
{
    // Static lookup: it works before the window exists and returns false for codes outside the
    // layout, leaving rect untouched.
    const int position = positionOf(code);
    if (position < 0)
        return false;
    rect = KEY_LAYOUT[static_cast<size_t>(position)].rect;
    return true;
}

ComputerKeyboardCtl::StateOrder ComputerKeyboardCtl::orderOf(const Key& key)
{
    // Escape is position 0. Any key missing from the picture gets size() + 1, so all such keys
    // sort together after the last layout key and differ only by getKey().
    const int position = positionOf(key.code.getValue());
    // Keys the picture lacks come after every key it shows.
    return StateOrder(position >= 0 ? position : static_cast<int>(KEY_LAYOUT.size()) + 1, key.getKey());
}

HWND ComputerKeyboardCtl::create(HINSTANCE instance, HWND parent)
{
    // The window is placed at a fixed offset of (4, 5) in the parent. For a child window the HMENU
    // argument carries CONTROL_ID as the control identifier.
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS, LoadCursor(nullptr, IDC_ARROW));
    // The screen's P and F buttons stand in the keyboard's free corner: the keyboard never paints over them.
    return createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 4, 5, WIDTH, HEIGHT,
                        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
}

Key ComputerKeyboardCtl::withCurrentModifiers(int code) const
{
    return makeKey(code, currentModifiers);
}

bool ComputerKeyboardCtl::isSelected(const Key& key, int kind) const
{
    // Selection is kept only for the edit kind; DATA queries always report nothing selected.
    // findKeyState does not create a state, so asking never grows the map.
    if (kind == DATA)
        return false;
    const KeyState* state = findKeyState(key);
    return state != nullptr && state->selected;
}

void ComputerKeyboardCtl::setSelected(const Key& key, bool selected, int kind)
{
    // A NONE key is ignored, so the NO_KEY sentinel never gets a state. Otherwise the state is
    // created on demand and only that key's area is repainted.
    if (kind == DATA || key.code.getValue() == KeyCode::NONE)
        return;
    KeyState& state = getKeyState(key);
    state.selected = selected;
    redrawKey(state);
}

void ComputerKeyboardCtl::setOthersSelected(const Key& except, bool selected, int kind)
{
    if (kind == DATA)
        return;
    // Only the current modifier combination is touched. getKeyState creates a state for every
    // layout key on the way, and unusable keys keep their selection unchanged.
    for (const LayoutEntry& entry : KEY_LAYOUT)
    {
        KeyState& state = getKeyState(withCurrentModifiers(entry.code));
        // The exception compares codes only, which is enough because every key here carries the
        // current modifiers.
        if (entry.code != except.code.getValue() && state.key.isUsable())
        {
            state.selected = selected;
            redrawKey(state);
        }
    }
}

bool ComputerKeyboardCtl::selectRange(const Key& from, const Key& to, int kind)
{
    if (kind == DATA)
        return false;
    // A code missing from the picture counts as position 0 (Escape), so the range then stretches
    // from the start of the layout. The ends may come in either order.
    int first = positionOf(from.code.getValue());
    int last = positionOf(to.code.getValue());
    first = first < 0 ? 0 : first;
    last = last < 0 ? 0 : last;
    if (first > last)
        std::swap(first, last);
    // The range only adds to the selection and never clears a key. Already selected keys are
    // skipped, which saves a redraw, and unusable keys are passed over.
    for (int position = first; position <= last; ++position)
    {
        const Key key = withCurrentModifiers(KEY_LAYOUT[static_cast<size_t>(position)].code);
        if (!isSelected(key, EDIT) && key.isUsable())
            setSelected(key, true, EDIT);
    }
    return true;
}

// The kind is ignored, and every stored state counts, whatever its modifiers.
bool ComputerKeyboardCtl::isAnySelected(int)
{
    for (const auto& entry : keyStates)
    {
        if (entry.second.selected)
            return true;
    }
    return false;
}

int ComputerKeyboardCtl::countSelected() const
{
    int count = 0;
    // Counts the selected states of every modifier combination, not only the current one.
    for (const auto& entry : keyStates)
        count += entry.second.selected ? 1 : 0;
    return count;
}

// Walks keyStates in StateOrder. cursorAfter remembers the last key returned, and upper_bound
// resumes just past it, so a state added during the walk is met if it sorts later. Example: with
// selected states at orders (3, a) and (5, b), a restart returns the first, the next call the
// second, and the third call returns NO_KEY and sets END; every further call returns NO_KEY until
// restart is passed.
Key ComputerKeyboardCtl::getNextSelected(bool restart, int kind)
{
    if (kind == DATA)
        return NO_KEY;
    if (restart)
        cursor = Cursor::START;
    if (cursor == Cursor::END)
        return NO_KEY;
    auto next = cursor == Cursor::START ? keyStates.begin() : keyStates.upper_bound(cursorAfter);
    for (; next != keyStates.end(); ++next)
    {
        if (next->second.selected)
        {
            cursor = Cursor::AFTER;
            cursorAfter = next->first;
            return next->second.key;
        }
    }
    cursor = Cursor::END;
    return NO_KEY;
}

// Finds or inserts the state for the key's order. References stay valid while the map grows,
// because std::map insertion moves no existing entries.
ComputerKeyboardCtl::KeyState& ComputerKeyboardCtl::getKeyState(const Key& key)
{
    const StateOrder order = orderOf(key);
    auto found = keyStates.find(order);
    if (found == keyStates.end())
    {
        KeyState state;
        state.key = key;
        found = keyStates.emplace(order, state).first;
    }
    return found->second;
}

const ComputerKeyboardCtl::KeyState* ComputerKeyboardCtl::findKeyState(const Key& key) const
{
    const auto found = keyStates.find(orderOf(key));
    return found != keyStates.end() ? &found->second : nullptr;
}

void ComputerKeyboardCtl::redrawKey(const KeyState& state)
{
    RECT rect = {};
    // Keys the picture lacks have no rectangle, so a change to them causes no repaint.
    if (getKeyRect(state.key.code.getValue(), rect))
        invalidateKeyRect(rect);
}

void ComputerKeyboardCtl::invalidateKeyRect(const RECT& rect)
{
    if (getWindow() == nullptr)
        return;
    // The grown rectangle is invalidated so the frame ring, including any selection frame, is
    // redrawn with the key. UpdateWindow paints at once, so a loop over many keys causes one paint
    // per key.
    const RECT area = grown(rect);
    InvalidateRect(getWindow(), &area, TRUE);
    UpdateWindow(getWindow());
}

void ComputerKeyboardCtl::redrawWhole()
{
    if (getWindow() == nullptr)
        return;
    InvalidateRect(getWindow(), nullptr, TRUE);
    UpdateWindow(getWindow());
}

int ComputerKeyboardCtl::keyAt(POINT point) const
{
    // The first entry containing the point wins. PtInRect excludes the right and bottom edges, and
    // points in the gaps between keys give NONE.
    for (const LayoutEntry& entry : KEY_LAYOUT)
    {
        if (PtInRect(&entry.rect, point))
            return entry.code;
    }
    return KeyCode::NONE;
}

void ComputerKeyboardCtl::getSelectedKeys(std::vector<Key>& keys) const
{
    keys.clear();
    for (const LayoutEntry& entry : KEY_LAYOUT)
    {
        // Results follow layout order. States of other modifier combinations, and keys the picture
        // lacks, never appear.
        const Key key = withCurrentModifiers(entry.code);
        if (isSelected(key, EDIT) && key.isUsable())
            keys.push_back(key);
    }
}

void ComputerKeyboardCtl::invertSelection()
{
    for (const LayoutEntry& entry : KEY_LAYOUT)
    {
        // Creates missing states, so a key that had no state becomes selected. Unusable keys are
        // skipped.
        KeyState& state = getKeyState(withCurrentModifiers(entry.code));
        if (state.key.isUsable())
        {
            state.selected = !state.selected;
            invalidateKeyRect(entry.rect);
        }
    }
}

void ComputerKeyboardCtl::changeModifiers(const Modifiers& oldModifiers, const Modifiers& newModifiers)
{
    // The matching states are copied first, so the map changes only after the scan over it has
    // ended.
    std::vector<KeyState> moved;
    for (const auto& entry : keyStates)
    {
        if (modifiersOf(entry.second.key) == oldModifiers)
            moved.push_back(entry.second);
    }
    for (const KeyState& copy : moved)
    {
        // A selected state of the old combination selects the same code under the new one, and an
        // unselected one clears it. Target states not in moved keep their selection.
        getKeyState(makeKey(copy.key.code.getValue(), newModifiers)).selected = copy.selected;
        // The same modifiers on both sides leave the selection where it was.
        if (oldModifiers != newModifiers)
            getKeyState(copy.key).selected = false;
    }
}

void ComputerKeyboardCtl::getModifierAvailability(const Modifiers& modifiers, bool& shift, bool& control,
                                                  bool& alt, bool& win)
{
    // Every flag starts as allowed and stays allowed only if the flipped key is usable for every
    // selected key. With no selection, all four flags stay true.
    shift = control = alt = win = true;
    // This restarts the shared getNextSelected cursor, so it must not be called in the middle of
    // another walk over the selection.
    for (Key key = getNextSelected(true, EDIT); key.code.getValue() != KeyCode::NONE;
         key = getNextSelected(false, EDIT))
    {
        const int code = key.code.getValue();
        const Key flipShift(KeyCode(code), !modifiers.shift, modifiers.control, modifiers.alt, modifiers.win);
        const Key flipControl(KeyCode(code), modifiers.shift, !modifiers.control, modifiers.alt,
                              modifiers.win);
        const Key flipAlt(KeyCode(code), modifiers.shift, modifiers.control, !modifiers.alt, modifiers.win);
        const Key flipWin(KeyCode(code), modifiers.shift, modifiers.control, modifiers.alt, !modifiers.win);
        shift = shift && flipShift.isUsable();
        control = control && flipControl.isUsable();
        alt = alt && flipAlt.isUsable();
        win = win && flipWin.isUsable();
    }
}

void ComputerKeyboardCtl::clearPressed()
{
    // Only states that already exist are changed; states created later start unpressed anyway.
    for (auto& entry : keyStates)
        entry.second.pressed = false;
    redrawWhole();
}

void ComputerKeyboardCtl::markAllUnassigned()
{
    // States created later also start unassigned, because that is the KeyState default.
    for (auto& entry : keyStates)
        entry.second.unassigned = true;
    redrawWhole();
}

std::string ComputerKeyboardCtl::getKeyCaption(int code)
{
    // Numpad digits show their digit: the code NUMPAD_0 + 7 gives "7".
    if (code >= KeyCode::NUMPAD_0 && code <= KeyCode::NUMPAD_9)
        return std::string(1, static_cast<char>('0' + code - KeyCode::NUMPAD_0));
    switch (code)
    {
    case 27:  // Escape
    case KeyCode::CONTROL:
    case KeyCode::RIGHT_CONTROL:
    case KeyCode::LEFT_ALT:
    case KeyCode::RIGHT_ALT:
    case KeyCode::RIGHT_WINDOWS:
    case KeyCode::LEFT_WINDOWS:
    case 144:  // Num Lock
    case KeyCode::NUMPAD_ENTER:
    case 145:  // Scroll Lock
    case KeyCode::PRINT_SCREEN:
    case 19:  // Pause
    case 45:  // Insert
    case 36:  // Home
    case 34:  // Page Down
    case 33:  // Page Up
    case 13:  // Enter
    case KeyCode::RIGHT_SHIFT:
    case 93:  // Windows Key
    case 46:  // Delete
    case 35:  // End
        // These keys get an empty caption, so DrawTextA draws no text on them.
        return "";
    case 20:
        return "CAP";
    case KeyCode::SHIFT:
        return "SHIFT";
    case 8:
        return "<-";
    case 107:
        return "+";
    case 109:
        return "-";
    case 111:
        return "/";
    case 220:
        return "\\";
    case 110:
        return ".";
    // Arrow glyphs of the Webdings font.
    case VK_UP_ARROW:
        return "5";
    case VK_LEFT_ARROW:
        return "3";
    case VK_DOWN_ARROW:
        return "6";
    case VK_RIGHT_ARROW:
        return "4";
    default:
        return KeyCode(code).getShortLabel();
    }
}

std::string ComputerKeyboardCtl::getHelpText(int x, int y) const
{
    // The loaded help text, followed by the name of the key under the point when there is one.
    std::string text = helpText;
    const int code = keyAt(POINT{x, y});
    if (code != KeyCode::NONE)
        text += "\r\n\r\nButton: " + KeyCode(code).getName();
    return text;
}

LRESULT ComputerKeyboardCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        // The window owns the region from here on.
        if (region && SetWindowRgn(hwnd, static_cast<HRGN>(region.get()), FALSE) != 0)
            region.release();
        return 1;
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // Every key paints its own rectangle; nothing else of the window is drawn.
        return 1;
    case WM_NCHITTEST: {
        // lParam holds screen coordinates. The casts to short keep negative values, which occur on
        // monitors left of or above the primary one.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(hwnd, &point);
        gui->displayHelp(getHelpText(point.x, point.y));
        // The break falls through to DefWindowProcA, so the hit-test result stays the default one;
        // the message is used only to show help as the mouse moves.
        break;
    }
    case WM_LBUTTONDOWN:
        handleLeftButtonDown(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        break;
    case WM_LBUTTONUP:
        handleLeftButtonUp();
        break;
    case WM_RBUTTONDOWN:
        handleRightButtonDown(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_MOUSELEAVE:
        handleMouseLeave();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void ComputerKeyboardCtl::handleLeftButtonDown(POINT point)
{
    gui->setFocus();
    // TME_LEAVE asks for a single WM_MOUSELEAVE, so tracking is requested again on every press.
    // This lets a drag out of the window end the press.
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = getWindow();
    TrackMouseEvent(&track);
    const int code = keyAt(point);
    if (code == KeyCode::NONE)
        return;
    // Clicks on unusable keys or gaps record nothing, so no release or leave report follows them.
    const Key key = withCurrentModifiers(code);
    if (!key.isUsable())
        return;
    pressedKey = key;
    if (listener != nullptr)
        listener->keyPressed(key);
}

void ComputerKeyboardCtl::handleRightButtonDown(POINT point)
{
    gui->setFocus();
    const int code = keyAt(point);
    if (code == KeyCode::NONE)
        return;
    const Key key = withCurrentModifiers(code);
    if (key.isUsable() && listener != nullptr)
        listener->keyRightClicked(key);
}

void ComputerKeyboardCtl::handleLeftButtonUp()
{
    // Releasing or leaving clears pressedKey before the report, so each recorded press gets
    // exactly one of keyReleased or mouseLeft, whichever comes first.
    if (pressedKey.code.getValue() == KeyCode::NONE)
        return;
    const Key released = pressedKey;
    pressedKey = NO_KEY;
    if (listener != nullptr)
        listener->keyReleased(released);
}

void ComputerKeyboardCtl::handleMouseLeave()
{
    if (pressedKey.code.getValue() == KeyCode::NONE)
        return;
    const Key released = pressedKey;
    pressedKey = NO_KEY;
    if (listener != nullptr)
        listener->mouseLeft(released);
}

const WindowsLib::Brush& ComputerKeyboardCtl::brushFor(const Key& key, const KeyState& state) const
{
    // An unusable key always gets the unusable brush; its pressed and assigned marks are ignored.
    if (!key.isUsable())
        return unusableBrush;
    if (state.pressed)
        return state.unassigned ? unassignedPressedBrush : assignedPressedBrush;
    return state.unassigned ? unassignedBrush : assignedBrush;
}

void ComputerKeyboardCtl::paint()
{
    const WindowsLib::PaintDc dc(getWindow());
    if (!dc)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    // Keys without a stored state are drawn as {not selected, not pressed, unassigned}, the
    // KeyState defaults, so their state is never created just by painting.
    const KeyState defaultState{};
    std::vector<const LayoutEntry*> painted;
    for (const LayoutEntry& entry : KEY_LAYOUT)
    {
        RECT overlap = {};
        const RECT area = grown(entry.rect);
        // Keys whose frame ring misses the area being repainted are skipped and left out of the
        // second pass.
        if (IsRectEmpty(&entry.rect) || !IntersectRect(&overlap, &area, &dc.getPaintRect()))
            continue;
        painted.push_back(&entry);
        HFONT font = gdi.getFont4().getHandle();
        // F-keys use the first font and the arrow codes 37..40 the Webdings font; every other key
        // uses the fourth font.
        if (entry.code >= KeyCode::F1 && entry.code <= KeyCode::F12)
            font = gdi.getFont1().getHandle();
        else if (entry.code >= VK_LEFT_ARROW && entry.code <= VK_DOWN_ARROW)
            font = gdi.getSmallWebdingsFont().getHandle();
        const WindowsLib::SelectedObject selectedFont(dc.get(), font);
        const Key key = withCurrentModifiers(entry.code);
        const KeyState* found = findKeyState(key);
        const WindowsLib::Brush& brush = brushFor(key, found != nullptr ? *found : defaultState);
        // The text background matches the key fill, so the caption sits on the key colour.
        SetBkColor(dc.get(), brush.getColor());
        FillRect(dc.get(), &entry.rect, brush.getHandle());
        FrameRect(dc.get(), &area, keyFrameBrush.getHandle());
        RECT textRect = entry.rect;
        const std::string caption = getKeyCaption(entry.code);
        DrawTextA(dc.get(), caption.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    // The selection frames go over the key frames of the neighbours.
    for (const LayoutEntry* entry : painted)
    {
        // Only keys drawn in this paint get a selection frame, and the frame is drawn after all
        // key frames.
        const KeyState* found = findKeyState(withCurrentModifiers(entry->code));
        if (found != nullptr && found->selected)
        {
            const RECT area = grown(entry->rect);
            FrameRect(dc.get(), &area, selectionFrameBrush.getHandle());
        }
    }
}
}  // namespace Gui::ComputerInput
