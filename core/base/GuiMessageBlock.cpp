/*
 * Each block links itself at the head of a static list when it is constructed. freePayload walks
 * the list for the first block whose range holds the message and calls that block's free function.
 * freeQueued drains a window's application messages through freePayload.
 */
#include "base/GuiMessageBlock.h"

GuiMessageBlock::GuiMessageBlock(UINT first, UINT last, FreeFunction function)
    : GuiMessageBlock(first, last, function, nullptr)
{
}

GuiMessageBlock::GuiMessageBlock(UINT first, UINT last, FreeMessageFunction function)
    : GuiMessageBlock(first, last, nullptr, function)
{
}

GuiMessageBlock::GuiMessageBlock(UINT first, UINT last, FreeFunction function,
                                 FreeMessageFunction messageFunction)
    : firstMessage(first)
    , lastMessage(last)
    , freeFunction(function)
    , freeMessageFunction(messageFunction)
    , next(firstBlock())
{
    firstBlock() = this;
}

void GuiMessageBlock::freePayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const GuiMessageBlock* block = firstBlock(); block != nullptr; block = block->next)
    {
        if (message >= block->firstMessage && message <= block->lastMessage)
        {
            if (block->freeFunction != nullptr)
            {
                block->freeFunction(message, wParam, lParam);
            }
            else
            {
                // A FreeMessageFunction gets a MSG rebuilt from the three values, with all its
                // other fields zero.
                MSG msg{};
                msg.message = message;
                msg.wParam = wParam;
                msg.lParam = lParam;
                block->freeMessageFunction(msg);
            }
            // Only the first match is used, so where ranges overlap, the most recently constructed
            // block wins.
            return;
        }
    }
}

void GuiMessageBlock::freeQueued(HWND window)
{
    MSG msg;
    // The filter covers the application message range, WM_APP to 0xBFFF. A null window does
    // nothing.
    while (window != nullptr && PeekMessageA(&msg, window, WM_APP, 0xBFFF, PM_REMOVE))
    {
        // Wine hands out the thread's quit request whatever the filter: it belongs to the message loop.
        if (msg.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        freePayload(msg);
    }
}

GuiMessageBlock*& GuiMessageBlock::firstBlock()
{
    // Built on first use, so blocks of any source file may join during static initialisation.
    static GuiMessageBlock* first = nullptr;
    return first;
}
