#pragma once

#include "base/Win32.h"

// Window properties that hold flags and numbers rather than handles.
namespace Gui::WindowProperties
{
inline bool hasFlag(HWND window, const char* name)
{
    return window != nullptr && GetPropA(window, name) != nullptr;
}

// A flag is present with a non-zero value; clearing removes it.
inline void setFlag(HWND window, const char* name, bool on)
{
    if (window == nullptr)
        return;
    if (on)
        SetPropA(window, name, reinterpret_cast<HANDLE>(1));
    else
        RemovePropA(window, name);
}

inline int getInt(HWND window, const char* name)
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(window, name)));
}

inline void setInt(HWND window, const char* name, int value)
{
    SetPropA(window, name, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value)));
}

// The previous procedure that callPrevious found last on this thread. Messages come in runs to one window
// (the GUI's window takes hundreds of the core's posts a second), and under Wine each property lookup is a
// trip to the server.
struct PreviousProcedure
{
    HWND window = nullptr;
    const char* property = nullptr;
    WNDPROC procedure = nullptr;
};
inline thread_local PreviousProcedure lastPrevious;

inline void forgetPrevious(HWND window, const char* previousProperty)
{
    if (lastPrevious.window == window && lastPrevious.property == previousProperty)
        lastPrevious = PreviousProcedure();
}

// Replaces the window's procedure, keeping the previous one under the property.
inline void subclass(HWND window, const char* previousProperty, WNDPROC procedure)
{
    forgetPrevious(window, previousProperty);
    const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetPropA(window, previousProperty, reinterpret_cast<HANDLE>(previous));
}

// The previous procedure kept under the property; DefWindowProcA when there is none.
inline LRESULT callPrevious(const char* previousProperty, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam)
{
    if (lastPrevious.window != window || lastPrevious.property != previousProperty)
        lastPrevious = PreviousProcedure{window, previousProperty,
                                         reinterpret_cast<WNDPROC>(GetPropA(window, previousProperty))};
    const WNDPROC previous = lastPrevious.procedure;
    if (previous == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

// On WM_DESTROY: the previous procedure back, its property gone, and the message passed on to it.
inline LRESULT unsubclassAndPass(const char* previousProperty, HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam)
{
    forgetPrevious(window, previousProperty);
    const auto previous = reinterpret_cast<WNDPROC>(RemovePropA(window, previousProperty));
    if (previous == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    return CallWindowProcA(previous, window, message, wParam, lParam);
}
}  // namespace Gui::WindowProperties
