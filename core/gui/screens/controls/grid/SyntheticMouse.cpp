/*
 * Routes synthesized mouse-button input through one replaceable sender, which is SendInput by
 * default.
 */
#include "gui/screens/controls/grid/SyntheticMouse.h"

#include <atomic>

namespace Gui::Controls::ControlCtl
{
namespace
{
void sendInput(DWORD buttonFlag)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = buttonFlag;
    SendInput(1, &input, sizeof(input));
}

// Atomic, so a sender swapped on one thread is seen whole by send on another.
std::atomic<SyntheticMouse::Sender> currentSender{&sendInput};
}  // namespace

void SyntheticMouse::send(DWORD buttonFlag)
{
    currentSender.load()(buttonFlag);
}

SyntheticMouse::Sender SyntheticMouse::replaceSender(Sender sender)
{
    // Null falls back to sendInput, so send never calls a null pointer.
    return currentSender.exchange(sender != nullptr ? sender : &sendInput);
}
}  // namespace Gui::Controls::ControlCtl
