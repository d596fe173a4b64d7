#pragma once

#include "base/Win32.h"

namespace Gui::Controls::ControlCtl
{
// The mouse button events that the drag locks synthesize (SendInput) pass through here, so that tests can
// watch them instead of pressing buttons on the desktop.
class SyntheticMouse
{
  public:
    // One MOUSEEVENTF_ button flag.
    using Sender = void (*)(DWORD buttonFlag);

    static void send(DWORD buttonFlag);
    // Null restores SendInput; answers the sender that was in place.
    static Sender replaceSender(Sender sender);
};
}  // namespace Gui::Controls::ControlCtl
