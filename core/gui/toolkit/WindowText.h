#pragma once

#include "base/Brush.h"
#include "base/Win32.h"

#include <string>

// Window text utilities. "MYSET" marks a text set by code, so the owner can ignore the EN_CHANGE that
// follows.
namespace Gui::WindowText
{
void setWindowTextInt(HWND window, int value);
// True once after a text was set by code; the mark is cleared.
bool checkAndClearMySet(HWND dialog, int itemId);
bool checkAndClearMySet(HWND window);
int getDlgItemTextAsInt(HWND dialog, int itemId);
int getWindowTextAsInt(HWND window);
std::string getDlgItemTextAsString(HWND dialog, int itemId);
std::string getWindowTextAsString(HWND window);
// The first maxLength characters at most.
std::string getWindowTextUpTo(HWND window, int maxLength);
void fillClientRect(HDC dc, HWND window, HBRUSH brush);
// The mixed-value look: the left half (truncated) in one brush, the rest in the other.
void fillClientRectSplit(HDC dc, HWND window, const WindowsLib::Brush& left, const WindowsLib::Brush& right);
}  // namespace Gui::WindowText
