// A program of its own that owns the foreground window and reports every key it gets to the test's window
// (given as a number on the command line): HookTestMessages.h has the messages.
#include "HookTestMessages.h"

#include <cstdlib>

namespace
{
HWND testWindow = nullptr;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        PostMessageA(testWindow, HookTest::MSG_HELPER_KEY_DOWN, wParam, lParam);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        PostMessageA(testWindow, HookTest::MSG_HELPER_KEY_UP, wParam, lParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    testWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoll(commandLine, nullptr, 10)));
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "HookTestKeyLog";
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowExA(0, windowClass.lpszClassName, "Key log", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 100,
                        300, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    SetForegroundWindow(window);
    SetFocus(window);
    PostMessageA(testWindow, HookTest::MSG_HELPER_READY, reinterpret_cast<WPARAM>(window), 0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
