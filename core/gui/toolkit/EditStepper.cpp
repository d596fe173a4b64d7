/*
 * Steps numeric and note edit fields with the wheel and offers a pick-list menu for them. Each
 * field's settings are window properties on the edit itself: setMin, setMax and the flag setters
 * write them, and wheelBounds turns them into a range. Both handlers read the text, work out the
 * new value and write it back with SetWindowTextA. The object keeps only the palette the menu
 * draws with.
 */
#include "gui/toolkit/EditStepper.h"

#include "base/CppLib.h"
#include "base/MidiNames.h"
#include "base/Note.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Gui
{
using WindowProperties::hasFlag;
using WindowProperties::setFlag;

namespace
{
const int WHEEL_DELTA_PER_STEP = 120;
// A value menu longer than this is not offered; the standard edit menu shows instead.
const int MAX_VALUE_MENU_SPAN = 499;

// The lower and upper bound of a field's wheel and value menu.
struct Bounds
{
    int lo;
    int hi;
};

Bounds wheelBounds(HWND edit)
{
    // The defaults are 0 to 127 for an ES_NUMBER field and -127 to 127 otherwise. A stored MIN or
    // MAX of 0 counts as unset, which is why a zero bound has its own MINZERO or MAXZERO flag.
    const bool number = (GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0;
    int upper = 127;
    if (hasFlag(edit, "MAXZERO"))
        upper = 0;
    else if (WindowProperties::getInt(edit, "MAX") != 0)
        upper = WindowProperties::getInt(edit, "MAX");
    int lower = number ? 0 : -127;
    if (hasFlag(edit, "MINZERO"))
        lower = 0;
    else if (WindowProperties::getInt(edit, "MIN") != 0)
        lower = WindowProperties::getInt(edit, "MIN");
    // Bounds given the wrong way round are swapped: MIN 200 with the default upper bound of 127
    // gives 127 to 200.
    Bounds bounds{std::min(lower, upper), std::max(lower, upper)};
    // A note field stays within the notes that have names.
    if (hasFlag(edit, "SHOW_NOTE_STRING"))
    {
        bounds.lo = std::max(bounds.lo, 0);
        bounds.hi = std::min(bounds.hi, 127);
    }
    return bounds;
}

int noteOfText(const std::string& text)
{
    // Narrowed to signed char, so a result above 127 turns negative and falls outside a note
    // field's 0 to 127.
    return static_cast<signed char>(noteFromString(text));
}
}  // namespace

EditStepper::EditStepper(GdiManager& gdi)
    : palette(&gdi)
{
}

void EditStepper::setNoWheel(HWND edit, bool noWheel)
{
    setFlag(edit, "NOWHEEL", noWheel);
}

void EditStepper::showZeroAsBlank(HWND edit, bool blank)
{
    setFlag(edit, "SHOW_ZERO_AS_BLANK", blank);
}

void EditStepper::setMin(HWND edit, int value)
{
    if (edit == nullptr)
        return;
    setFlag(edit, "MINZERO", value == 0);
    if (value != 0)
        WindowProperties::setInt(edit, "MIN", value);
    else
        RemovePropA(edit, "MIN");
}

void EditStepper::setMax(HWND edit, int value)
{
    if (edit == nullptr)
        return;
    setFlag(edit, "MAXZERO", value == 0);
    if (value != 0)
        WindowProperties::setInt(edit, "MAX", value);
    else
        RemovePropA(edit, "MAX");
}

bool EditStepper::handleEditBoxMouseWheel(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Divides by one standard notch and truncates, so a delta smaller than 120 gives zero steps.
    int steps = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA_PER_STEP;
    if (hasFlag(edit, "NOWHEEL"))
    {
        // A NOWHEEL field passes the GUI's own wheel message up to its parent; a real
        // WM_MOUSEWHEEL returns false and is left to the edit.
        if (message != GuiMessages::MSG_MOUSE_WHEEL)
            return false;
        SendMessageA(GetParent(edit), message, wParam, lParam);
        return true;
    }
    std::string text = WindowText::getWindowTextUpTo(edit, 19);
    std::string trimmed = text;
    CppLib::trim(trimmed);
    const bool number = (GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0;
    // A field without ES_NUMBER whose text is blank or starts with a sign keeps showing a sign on
    // positive values.
    const bool signedLook = !number && (trimmed.empty() || trimmed[0] == '+' || trimmed[0] == '-');
    const bool note = hasFlag(edit, "SHOW_NOTE_STRING");
    // Shift, held now or flagged in the wheel message, makes one notch 12 for notes or JUMP_BY_12
    // fields and 10 otherwise.
    if ((GetKeyState(VK_SHIFT) & 0x8000) != 0 || (LOWORD(wParam) & MK_SHIFT) != 0)
        steps *= (note || hasFlag(edit, "JUMP_BY_12")) ? 12 : 10;
    int value = note ? noteOfText(trimmed) : std::atoi(text.c_str());
    value += steps;
    const Bounds bounds = wheelBounds(edit);
    // A step that would leave the bounds is refused whole, not clamped: 120 plus a shifted +10
    // gives 130, which is above 127, so the text stays.
    if (value < bounds.lo || value > bounds.hi)
        return true;
    std::string newText;
    // In the signed look, "+3" stepped down gives "+2", and a value of 0 leaves the field empty.
    if (!signedLook || bounds.lo >= 0)
    {
        if (note)
            newText = Note(static_cast<unsigned char>(value)).toString();
        else if (value != 0 || !hasFlag(edit, "SHOW_ZERO_AS_BLANK"))
            newText = std::to_string(value);
    }
    else if (value > 0)
    {
        newText = "+" + std::to_string(value);
    }
    else if (value < 0)
    {
        newText = std::to_string(value);
    }
    SetWindowTextA(edit, newText.c_str());
    return true;
}

bool EditStepper::handleContextMenu(HWND edit, LPARAM lParam) const
{
    PopupMenu menu(*palette);
    const std::string text = WindowText::getWindowTextUpTo(edit, 19);
    int checked = -1;
    if (hasFlag(edit, "SHOW_NOTE_STRING"))
    {
        const int current = noteFromString(text);
        for (int n = 0; n < 128; ++n)
        {
            menu.addItem(Note(static_cast<unsigned char>(n)).toString() + " (" + std::to_string(n) + ")",
                         static_cast<unsigned>(n + 1));
            if (n == current)
                checked = n;
        }
    }
    else
    {
        // Reads the stored bounds directly, without wheelBounds' defaults, so a field with no
        // positive MAX gets no menu.
        int min = hasFlag(edit, "MINZERO") ? 0 : WindowProperties::getInt(edit, "MIN");
        const int max = hasFlag(edit, "MAXZERO") ? 0 : WindowProperties::getInt(edit, "MAX");
        if (max - min > MAX_VALUE_MENU_SPAN || min < 0 || max < 1)
            return false;
        if (hasFlag(edit, "SHOW_ZERO_AS_BLANK") && min == 0)
            min = 1;
        const int current = std::atoi(text.c_str());
        for (int value = min; value <= max; ++value)
        {
            // Command ids are value + 1 so that 0 stays free for a dismissed menu; min 1, max 16
            // and text "4" give ids 2 to 17 with index 3 checked.
            menu.addItem(std::to_string(value), static_cast<unsigned>(value + 1));
            if (value == current)
                checked = value - min;
        }
    }
    menu.setSelectedIndex(checked);
    // TPM_RETURNCMD with TPM_NONOTIFY returns the chosen id instead of posting WM_COMMAND. The
    // coordinates are cast to short so that negative screen positions survive.
    const int choice = static_cast<int>(
        TrackPopupMenu(menu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, static_cast<short>(LOWORD(lParam)),
                       static_cast<short>(HIWORD(lParam)), 0, GetParent(edit), nullptr));
    if (choice > 0)
    {
        const int value = choice - 1;
        const std::string newText = hasFlag(edit, "SHOW_NOTE_STRING")
                                        ? Note(static_cast<unsigned char>(value)).toString()
                                        : std::to_string(value);
        SetWindowTextA(edit, newText.c_str());
    }
    return true;
}
}  // namespace Gui
