/*
 * Wraps a Windows critical section. waitWithMessageLoop polls tryEnter and dispatches queued
 * messages between attempts.
 */
#include "base/CriticalSection.h"

CriticalSection::CriticalSection()
{
    InitializeCriticalSection(&section);
}

CriticalSection::~CriticalSection()
{
    DeleteCriticalSection(&section);
}

void CriticalSection::enter()
{
    EnterCriticalSection(&section);
}

bool CriticalSection::tryEnter()
{
    return TryEnterCriticalSection(&section) != FALSE;
}

void CriticalSection::leave()
{
    LeaveCriticalSection(&section);
}

bool CriticalSection::waitWithMessageLoop()
{
    for (;;)
    {
        if (tryEnter())
            return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            // No TranslateMessage: key messages go on as they came.
            DispatchMessageA(&msg);
            if (msg.message == WM_QUIT)
                return false;
        }
        // Gives up the rest of the time slice before the next try.
        Sleep(0);
    }
}
