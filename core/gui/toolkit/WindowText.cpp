/*
 * Helpers for reading and writing Win32 window text as integers or strings, and for filling a
 * window's client area. setWindowTextInt puts the "MYSET" property on the window before it sets
 * the text. The owner can then call checkAndClearMySet in its change handler to tell a text set by
 * code from user typing, and the mark is removed on that first check.
 */
#include "gui/toolkit/WindowText.h"

#include "gui/toolkit/WindowProperties.h"

#include <algorithm>
#include <cstdlib>

namespace Gui::WindowText
{
namespace
{
// This is the size of the read buffer in getWindowTextAsString. GetWindowTextA cuts any longer
// text to 999 characters.
const int TEXT_LENGTH = 999;
}

void setWindowTextInt(HWND window, int value)
{
    // The mark goes on before the text, so it is already present when SetWindowTextA triggers the
    // control's change notification.
    WindowProperties::setFlag(window, "MYSET", true);
    SetWindowTextA(window, std::to_string(value).c_str());
}

bool checkAndClearMySet(HWND dialog, int itemId)
{
    return checkAndClearMySet(GetDlgItem(dialog, itemId));
}

bool checkAndClearMySet(HWND window)
{
    if (!WindowProperties::hasFlag(window, "MYSET"))
        return false;
    RemovePropA(window, "MYSET");
    return true;
}

int getDlgItemTextAsInt(HWND dialog, int itemId)
{
    return getWindowTextAsInt(GetDlgItem(dialog, itemId));
}

int getWindowTextAsInt(HWND window)
{
    // atoi gives 0 for empty or non-numeric text and reads only a leading number, so "12ab" gives
    // 12.
    return std::atoi(getWindowTextAsString(window).c_str());
}

std::string getDlgItemTextAsString(HWND dialog, int itemId)
{
    return getWindowTextAsString(GetDlgItem(dialog, itemId));
}

std::string getWindowTextAsString(HWND window)
{
    if (window == nullptr)
        return "";
    char text[TEXT_LENGTH + 1] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string getWindowTextUpTo(HWND window, int maxLength)
{
    // One extra byte holds the terminator that GetWindowTextA writes. For example, maxLength 4
    // with the text "hello" returns "hell". A failed read returns 0, giving an empty string.
    std::string text(static_cast<size_t>(maxLength) + 1, '\0');
    const int length = GetWindowTextA(window, &text[0], maxLength + 1);
    text.resize(static_cast<size_t>(std::max(length, 0)));
    return text;
}

void fillClientRect(HDC dc, HWND window, HBRUSH brush)
{
    RECT client = {};
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
}

void fillClientRectSplit(HDC dc, HWND window, const WindowsLib::Brush& left, const WindowsLib::Brush& right)
{
    RECT client = {};
    GetClientRect(window, &client);
    RECT leftPart = client;
    // The split uses integer halving, so a client 101 pixels wide gives the left brush 50 pixels
    // and the right brush 51.
    leftPart.right = client.left + (client.right - client.left) / 2;
    RECT rightPart = client;
    rightPart.left = leftPart.right;
    FillRect(dc, &leftPart, left.getHandle());
    FillRect(dc, &rightPart, right.getHandle());
}
}  // namespace Gui::WindowText
