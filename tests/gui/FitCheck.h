#pragma once

#include "base/Win32.h"

#include <string>
#include <vector>

namespace GuiTest
{
// What the fit check found in one window tree: the windows it walked and one line per fault.
struct FitReport
{
    int windowsWalked = 0;
    std::vector<std::string> faults;
};

// Walks the window and every visible descendant. A fault is a child that reaches outside its parent's client
// area, or a static text, button or edit whose text, measured in the control's own font, is wider or taller
// than the control can show; the text boxes that a widget reports (UD_GETTEXTBOX) are measured likewise.
FitReport checkFit(HWND window);

// A window for a fault line: its class, control id and text.
std::string describeWindow(HWND window);
}  // namespace GuiTest
