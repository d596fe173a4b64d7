#pragma once

#include "base/Win32.h"

namespace Gui
{
// The component blocks of window messages to the GUI, each with the function that frees the heap payloads of
// its messages, listed explicitly in one table.
namespace GuiMessageBlocks
{
// Frees the payload of any component's message to the GUI (for a window that is gone, a receiver without a
// screen for it, and test sinks); nothing for a number of no block, or one without a payload.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);

// Whether the table holds a block for this number.
bool isKnown(UINT message);
}  // namespace GuiMessageBlocks
}  // namespace Gui
