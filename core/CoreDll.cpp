/*
 * Stores the module handle at process attach and turns off per-thread attach and detach calls.
 */
#include "base/PelUtils.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        Backend::PelUtils::setDllInstance(instance);
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
