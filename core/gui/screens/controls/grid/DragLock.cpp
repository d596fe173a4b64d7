/*
 * Keeps a widget window's drag state in that window's properties, so the state travels with the
 * window handle. start records the pointer position and value and takes the capture,
 * synthesizeDown may inject a button down, and stop clears the flag and undoes the rest.
 */
#include "gui/screens/controls/grid/DragLock.h"

#include "base/Cursor.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WindowProperties.h"

namespace Gui::Controls::ControlCtl::DragLock
{
namespace
{
const char* const CAPTURED = "CAPTURED";
const char* const CAPTURE_POS = "CAPTUREPOS";
const char* const CAPTURE_VAL = "CAPTUREVAL";
// The up flag of the button synthesized and not yet released.
const char* const SYNTHESIZED_UP = "SYNTHESIZEDUP";
// The position is stored shifted so that a negative coordinate still makes a non-zero property.
const int POSITION_OFFSET = 2000;
}  // namespace

bool isCaptured(HWND window)
{
    return WindowProperties::hasFlag(window, CAPTURED);
}

int startPosition(HWND window)
{
    return WindowProperties::getInt(window, CAPTURE_POS) - POSITION_OFFSET;
}

int startValue(HWND window)
{
    return WindowProperties::getInt(window, CAPTURE_VAL);
}

void start(HWND window, int position, int value, const GdiManager* lockCursor)
{
    if (lockCursor != nullptr)
        SetCursor(lockCursor->getRedCursor().getHandle());
    WindowProperties::setFlag(window, CAPTURED, true);
    // Position -5 is kept as 1995, and startPosition gives -5 back.
    WindowProperties::setInt(window, CAPTURE_POS, position + POSITION_OFFSET);
    WindowProperties::setInt(window, CAPTURE_VAL, value);
    SetCapture(window);
}

void synthesizeDown(HWND window, DWORD downFlag)
{
    const bool left = downFlag == MOUSEEVENTF_LEFTDOWN;
    WindowProperties::setFlag(window, left ? "MYLDOWN" : "MYRDOWN", true);
    // The matching up flag is kept so that stop can release this button.
    WindowProperties::setInt(window, SYNTHESIZED_UP, left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
    SyntheticMouse::send(downFlag);
}

void forgetSynthesized(HWND window)
{
    RemovePropA(window, SYNTHESIZED_UP);
}

bool stop(HWND window)
{
    if (!isCaptured(window))
        return false;
    WindowProperties::setFlag(window, CAPTURED, false);
    const auto up = static_cast<DWORD>(WindowProperties::getInt(window, SYNTHESIZED_UP));
    forgetSynthesized(window);
    // Nothing is sent when the stored up flag is 0; the synthesized up goes out before the capture
    // is released.
    if (up != 0)
        SyntheticMouse::send(up);
    if (GetCapture() == window)
        ReleaseCapture();
    SetCursor(WindowsLib::Cursor::getSharedArrow().getHandle());
    return true;
}
}  // namespace Gui::Controls::ControlCtl::DragLock
