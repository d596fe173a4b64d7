#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <string>

namespace Gui
{
// The keyboard-hook library of the program folder ("Brask_64.dll", "Brask_32.dll" for the 32-bit core),
// which passes keys typed in other programs to the GUI while the global keyboard is on. Every entry point
// is null when the library or the export is missing; callers test before they call.
class BraskProxy
{
  public:
    using SetWindowHandleFunction = void (*)(HWND window);
    using SetEnabledFunction = void (*)(bool enabled);
    using SetExcludeKeyFunction = void (*)(int code, bool shift, bool control, bool alt, bool win,
                                           bool exclude);
    using ClearFunction = void (*)();
    using AddControlKeyFunction = void (*)(int code, bool shift, bool control, bool alt, bool win, bool upKey,
                                           int mode);

    static const char* const LIBRARY_NAME;

    // Loads the library from the folder only: an empty folder loads nothing, so no library is ever taken
    // from the search path.
    explicit BraskProxy(const std::string& programDir);

    bool isLoaded() const { return static_cast<bool>(module); }

    SetWindowHandleFunction setWindowHandle = nullptr;
    SetEnabledFunction setEnabled = nullptr;
    SetExcludeKeyFunction setExcludeKey = nullptr;
    ClearFunction clearExclude = nullptr;
    ClearFunction clearControlKeys = nullptr;
    AddControlKeyFunction addControlKey = nullptr;

  private:
    template <class Function> Function entry(const char* name) const
    {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module.get(), name)));
    }

    WindowsLib::UniqueModule module;
};
}  // namespace Gui
