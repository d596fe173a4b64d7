#pragma once

#include "base/Win32.h"

#include <cstdint>
#include <memory>

// Window messages that the core posts to the GUI and to waiting dialogs: posted once, never waited for, and
// only to a window (a null handle posts nothing). A heap payload belongs to the receiver once the post
// succeeded, which takes it back with takeWindowPayload; when the post fails (the window is gone, its queue
// is full) the payload is deleted here.
namespace WindowsLib
{
inline bool postWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return window != nullptr && PostMessageA(window, message, wParam, lParam) != FALSE;
}

// The payload in lParam.
template <class T>
bool postWindowPayload(HWND window, UINT message, WPARAM wParam, std::unique_ptr<T> payload)
{
    if (!postWindowMessage(window, message, wParam, reinterpret_cast<LPARAM>(payload.get())))
        return false;
    payload.release();
    return true;
}

// The payload in wParam.
template <class T>
bool postWindowWParamPayload(HWND window, UINT message, std::unique_ptr<T> payload, LPARAM lParam)
{
    if (!postWindowMessage(window, message, reinterpret_cast<WPARAM>(payload.get()), lParam))
        return false;
    payload.release();
    return true;
}

// Two payloads, in wParam and lParam.
template <class T, class U>
bool postWindowPayloads(HWND window, UINT message, std::unique_ptr<T> wPayload, std::unique_ptr<U> lPayload)
{
    if (!postWindowMessage(window, message, reinterpret_cast<WPARAM>(wPayload.get()),
                           reinterpret_cast<LPARAM>(lPayload.get())))
        return false;
    wPayload.release();
    lPayload.release();
    return true;
}

// The receiving side: the payload that wParam or lParam carries, owned from here on.
template <class T> std::unique_ptr<T> takeWindowPayload(WPARAM param)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(param));
}
template <class T> std::unique_ptr<T> takeWindowPayload(LPARAM param)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(param));
}

// Frees the heap payload of a message that reaches no handler (for a window that is gone and for test sinks);
// nothing for a number without one.
using PayloadFreer = void (*)(UINT message, WPARAM wParam, LPARAM lParam);

// Takes every application message still queued for the window and frees its payload: the system drops them
// unread when the window is destroyed. On the window's thread, as it is being destroyed.
inline void freeQueued(HWND window, PayloadFreer freePayload)
{
    MSG msg;
    while (window != nullptr && PeekMessageA(&msg, window, WM_APP, 0xBFFF, PM_REMOVE))
    {
        // Wine hands out the thread's quit request whatever the filter: it belongs to the message loop.
        if (msg.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        freePayload(msg.message, msg.wParam, msg.lParam);
    }
}
}  // namespace WindowsLib
