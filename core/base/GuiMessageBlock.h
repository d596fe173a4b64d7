#pragma once

#include "base/Win32.h"

// One component's block of window messages to the GUI, with the function that frees the heap payloads its
// messages carry. Each component that posts to the GUI defines one, as a static object in the source file of
// its post operations: wherever its messages can be posted, its block is known.
//
// freePayload frees the payload of any such message, whichever component posted it: for messages that reach
// no handler (a GUI window that is gone, a receiver without a screen for them) and for test sinks.
class GuiMessageBlock
{
  public:
    // Frees what the message carries; nothing for a message without a payload.
    using FreeFunction = void (*)(UINT message, WPARAM wParam, LPARAM lParam);
    using FreeMessageFunction = void (*)(const MSG& msg);

    // The numbers first to last; made during static initialisation only, and never destroyed before the
    // program ends.
    GuiMessageBlock(UINT first, UINT last, FreeFunction freeFunction);
    GuiMessageBlock(UINT first, UINT last, FreeMessageFunction freeFunction);

    GuiMessageBlock(const GuiMessageBlock&) = delete;
    GuiMessageBlock& operator=(const GuiMessageBlock&) = delete;

    // Nothing happens for a number of no block.
    static void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
    static void freePayload(const MSG& msg) { freePayload(msg.message, msg.wParam, msg.lParam); }
    // Takes every application message still queued for the window and frees its payload: the system drops
    // them unread when the window is destroyed. On the window's thread, as it is being destroyed.
    static void freeQueued(HWND window);

  private:
    GuiMessageBlock(UINT first, UINT last, FreeFunction freeFunction,
                    FreeMessageFunction freeMessageFunction);

    static GuiMessageBlock*& firstBlock();

    const UINT firstMessage;
    const UINT lastMessage;
    // One of the two is set.
    const FreeFunction freeFunction;
    const FreeMessageFunction freeMessageFunction;
    GuiMessageBlock* const next;
};
