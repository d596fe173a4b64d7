#pragma once

#include "base/Win32.h"

namespace Gui
{
class GdiManager;
}

namespace Gui::Controls::ControlCtl
{
// The drag state of a widget's window, kept in its window properties ("CAPTURED", "CAPTUREPOS",
// "CAPTUREVAL"), with the mouse capture, the red cursor of a lock and the button event it synthesized. A
// synthesized button still down is released whenever the drag ends, so no button stays down for the desktop.
namespace DragLock
{
bool isCaptured(HWND window);
int startPosition(HWND window);
int startValue(HWND window);
// Captures the mouse; the red cursor for a lock.
void start(HWND window, int position, int value, const GdiManager* lockCursor);
// Synthesizes a button down (MOUSEEVENTF_LEFTDOWN or RIGHTDOWN) and marks it (the widget's "MYLDOWN" or
// "MYRDOWN") so that the message it causes is swallowed.
void synthesizeDown(HWND window, DWORD downFlag);
// The real button that a synthesized down stands for came up: nothing is left to release.
void forgetSynthesized(HWND window);
// Ends a drag: "CAPTURED" cleared, the synthesized button released, the capture released, the arrow cursor.
// False when no drag ran.
bool stop(HWND window);
}  // namespace DragLock
}  // namespace Gui::Controls::ControlCtl
