/*
 * Owns Windows handles of many kinds through one move-only template. A traits struct supplies the
 * handle type, the value that means none, and the call that frees it. The destructor and move
 * assignment both release through reset, which closes the old handle only when it is valid and
 * differs from the new one. release hands the handle out without closing it and leaves the owner
 * empty, which is how a move passes ownership on so that one owner closes each handle. The aliases
 * at the end name one instantiation for each traits struct.
 */
#pragma once

#include "base/Win32.h"

#include <utility>

namespace WindowsLib
{
// Move-only owner of one Windows handle; Traits gives invalid() and close(handle).
template <typename Traits> class UniqueHandle
{
  public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : value(handle)
    {
    }
    ~UniqueHandle() { reset(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept
        : value(other.release())
    {
    }
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        // A self-move leaves the owner holding what it held.
        if (this != &other)
            reset(other.release());
        return *this;
    }

    Handle get() const { return value; }
    // Compares with the traits' invalid value: for file and find handles INVALID_HANDLE_VALUE
    // means empty, for every other kind null does.
    explicit operator bool() const { return value != Traits::invalid(); }

    // Gives up ownership without closing, so the caller becomes responsible for freeing the
    // returned handle.
    Handle release()
    {
        Handle old = value;
        value = Traits::invalid();
        return old;
    }

    // Reset with no argument closes the handle and empties the owner. Example: holding h1,
    // reset(h2) closes h1 and keeps h2, while reset(h1) keeps h1 open instead of closing it and
    // then storing a dead handle.
    void reset(Handle handle = Traits::invalid())
    {
        if (value != Traits::invalid() && value != handle)
            Traits::close(value);
        value = handle;
    }

  private:
    // Starts empty, so a default-made owner closes nothing.
    Handle value = Traits::invalid();
};

struct KernelHandleTraits
{
    using Handle = HANDLE;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { CloseHandle(h); }
};

// CreateFile and FindFirstFile-style handles use INVALID_HANDLE_VALUE for failure.
struct FileHandleTraits
{
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Handle h) { CloseHandle(h); }
};

// Find handles are freed with FindClose, not CloseHandle.
struct FindHandleTraits
{
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Handle h) { FindClose(h); }
};

struct RegKeyTraits
{
    using Handle = HKEY;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { RegCloseKey(h); }
};

struct ModuleTraits
{
    using Handle = HMODULE;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { FreeLibrary(h); }
};

struct HookTraits
{
    using Handle = HHOOK;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { UnhookWindowsHookEx(h); }
};

struct GdiObjectTraits
{
    using Handle = HGDIOBJ;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DeleteObject(h); }
};

struct IconTraits
{
    using Handle = HICON;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DestroyIcon(h); }
};

// A menu loaded from resources; its submenus go with it.
struct MenuTraits
{
    using Handle = HMENU;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DestroyMenu(h); }
};

// A memory DC from CreateCompatibleDC; window DCs are given back through WindowDc instead.
struct MemoryDcTraits
{
    using Handle = HDC;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DeleteDC(h); }
};

// A multimedia timer id, with 0 standing for no timer; closing it stops the timer with
// timeKillEvent.
struct TimerTraits
{
    using Handle = UINT;
    static Handle invalid() { return 0; }
    static void close(Handle h) { timeKillEvent(h); }
};

// MIDI ports are reset before they are closed so no note is left hanging.
struct MidiOutTraits
{
    using Handle = HMIDIOUT;
    static Handle invalid() { return nullptr; }
    static void close(Handle h)
    {
        midiOutReset(h);
        midiOutClose(h);
    }
};

// Stops input, then resets the port, which hands back any queued input buffers, and only then
// closes it.
struct MidiInTraits
{
    using Handle = HMIDIIN;
    static Handle invalid() { return nullptr; }
    static void close(Handle h)
    {
        midiInStop(h);
        midiInReset(h);
        midiInClose(h);
    }
};

// A window its owner made; one that is no longer a window (its parent took it along) is left alone.
struct WindowTraits
{
    using Handle = HWND;
    static Handle invalid() { return nullptr; }
    // The IsWindow check keeps a window already destroyed along with its parent from being
    // destroyed a second time.
    static void close(Handle h)
    {
        if (IsWindow(h))
            DestroyWindow(h);
    }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;
using UniqueRegKey = UniqueHandle<RegKeyTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
using UniqueHook = UniqueHandle<HookTraits>;
using UniqueGdiObject = UniqueHandle<GdiObjectTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;
using UniqueTimer = UniqueHandle<TimerTraits>;
using UniqueMidiOut = UniqueHandle<MidiOutTraits>;
using UniqueMidiIn = UniqueHandle<MidiInTraits>;
using UniqueWindow = UniqueHandle<WindowTraits>;
}  // namespace WindowsLib
