#pragma once

#include "base/Win32.h"

#include <initializer_list>
#include <string>
#include <utility>

// Sizes labels, fields and buttons from their text measured in their own font: a template's dialog units
// follow the dialog's font, but a text comes out wider or taller than they promise under other fonts.
namespace Gui::TextFit
{
// The size the control needs to show the text whole in its own font, frame and margins included.
SIZE neededSize(HWND control, const std::string& text);
// Grows the control until it shows the text whole. It grows into the free space beside it (its alignment's
// side first: a right-aligned text grows to the left) and keeps its row: height grows half above, half below.
void fitToText(HWND control, const std::string& text);
// The same with the control's own text.
void fitToOwnText(HWND control);
// Fields of a dialog, by control id, each fitted to the widest text it shows.
void fitFields(HWND dialog, std::initializer_list<std::pair<int, const char*>> widest);
// Every static text among the window's children fitted to its own text.
void fitLabels(HWND window);
}  // namespace Gui::TextFit
