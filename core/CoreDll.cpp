#include <windows.h>

namespace
{
HINSTANCE dllInstance = nullptr;
}

HINSTANCE getCoreDllInstance()
{
    return dllInstance;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        dllInstance = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
