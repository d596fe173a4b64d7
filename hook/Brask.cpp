// The keyboard-hook library: while the global keyboard is on, keys typed in other programs go to the
// program's window. A low-level hook on the calling thread decides each key; it only posts, never sends or
// waits, so a hung window cannot hold the keyboard. Every process that loads the library has its own state.
#include "GlobalKeyFilter.h"
#include "base/UniqueHandle.h"

namespace
{
using UniqueHook = WindowsLib::UniqueHandle<WindowsLib::HookTraits>;

// Used by the program's UI thread alone: the entry points are called there, and the hook procedure runs on
// the thread that installed the hook. Only unloading may come from another thread; it removes the hook first.
struct Library
{
    HMODULE module = nullptr;
    HWND window = nullptr;
    UINT changedMessage = 0;
    GlobalKeyFilter filter;
    // Last: it goes first when the library unloads.
    UniqueHook hook;
};

Library library;

bool ownProgramInFront()
{
    DWORD process = 0;
    const HWND front = GetForegroundWindow();
    return front != nullptr && GetWindowThreadProcessId(front, &process) != 0 &&
           process == GetCurrentProcessId();
}

// The hook runs while there is a window to reach and something to do: keys to deliver, control keys, or the
// releases of keys delivered before the global keyboard went off, so that the window's notes do not stick.
bool hookWanted()
{
    return library.window != nullptr && (library.filter.isEnabled() || library.filter.hasControlKeys() ||
                                         library.filter.holdsDeliveredKeys());
}

LRESULT CALLBACK keyboardProc(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION)
    {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const GlobalKeyFilter::KeyEvent event{
            info->vkCode, info->scanCode, (info->flags & LLKHF_EXTENDED) != 0, (info->flags & LLKHF_UP) != 0};
        const GlobalKeyFilter::Scene scene{library.window != nullptr && IsWindow(library.window) != FALSE,
                                           ownProgramInFront()};
        const GlobalKeyFilter::Verdict verdict = library.filter.decide(event, scene);
        // With its window gone the hook has nothing left to do; a new window installs it again.
        if (!scene.windowAlive)
        {
            const LRESULT result = CallNextHookEx(nullptr, code, message, data);
            library.hook.reset();
            return result;
        }
        if (verdict.switched)
            PostMessageA(library.window, library.changedMessage, verdict.enabled ? 1 : 0, 0);
        if (verdict.deliver)
            PostMessageA(library.window, verdict.message, verdict.wParam, verdict.lParam);
        const LRESULT result = verdict.take ? 1 : CallNextHookEx(nullptr, code, message, data);
        // Kept after the global keyboard went off only for the releases it owed; the last one ends it.
        if (!hookWanted())
            library.hook.reset();
        return result;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

void updateHook()
{
    if (!hookWanted())
    {
        library.hook.reset();
        return;
    }
    if (library.hook)
        return;
    // Keys held from before are known as held, so that their release is not taken for a new key.
    for (int key = 1; key < 256; ++key)
        library.filter.setHeld(static_cast<DWORD>(key), (GetAsyncKeyState(key) & 0x8000) != 0);
    library.hook.reset(SetWindowsHookExA(WH_KEYBOARD_LL, keyboardProc, library.module, 0));
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        library.module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" void setWindowHandle(HWND window)
{
    // The same number in every process that registers the name.
    if (library.changedMessage == 0)
        library.changedMessage = RegisterWindowMessageA("UD_BRASK_GLOBAL_KEY_CHANGED");
    library.window = window;
    updateHook();
}

extern "C" void setEnabled(bool enabled)
{
    library.filter.setEnabled(enabled);
    updateHook();
}

extern "C" void setExcludeKey(int code, bool shift, bool control, bool alt, bool win, bool exclude)
{
    library.filter.setExcludeKey(code, shift, control, alt, win, exclude);
}

extern "C" void clearExclude()
{
    library.filter.clearExclude();
}

extern "C" void clearControlKeys()
{
    library.filter.clearControlKeys();
    updateHook();
}

extern "C" void addControlKey(int code, bool shift, bool control, bool alt, bool win, bool upKey, int mode)
{
    library.filter.addControlKey(code, shift, control, alt, win, upKey, mode);
    updateHook();
}
