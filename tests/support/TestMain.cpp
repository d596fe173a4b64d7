// The test programs' main. GoogleTest keeps a thread that waits for the main thread to end. A process that
// ends while such a thread lives has it killed, and 32-bit Wine now and then crashes the whole process
// (SIGSEGV) while it kills a thread at exit, after every test passed. So the main thread ends first,
// GoogleTest's thread then ends by itself, and only then does the process end.
#include "base/Win32.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <vector>

namespace TestMain
{
using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
const int THREAD_START_ADDRESS = 9;
const DWORD THREAD_END_WAIT_MS = 5000;

// The module whose code the thread started in.
HMODULE startModule(DWORD id)
{
    static const auto query = reinterpret_cast<QueryThread>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, id);
    if (thread == nullptr || query == nullptr)
        return nullptr;
    void* start = nullptr;
    const bool known = query(thread, THREAD_START_ADDRESS, &start, sizeof start, nullptr) == 0;
    CloseHandle(thread);
    HMODULE module = nullptr;
    if (known)
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(start), &module);
    return module;
}

// The other threads of this process that run this program's own code: GoogleTest's. Threads of the system's
// libraries and of the C runtime are left alone.
std::vector<DWORD> programThreads()
{
    std::vector<DWORD> ids;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    const HMODULE program = GetModuleHandleA(nullptr);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    {
        if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId() &&
            startModule(entry.th32ThreadID) == program)
            ids.push_back(entry.th32ThreadID);
    }
    CloseHandle(snapshot);
    return ids;
}

struct Ending
{
    std::vector<DWORD> threads;
    int status = 0;
};

// Waits for those threads to end, then ends the process the C library's way.
DWORD WINAPI finish(void* parameter)
{
    const Ending* ending = static_cast<const Ending*>(parameter);
    for (const DWORD id : ending->threads)
    {
        const HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, id);
        if (thread == nullptr)
            continue;
        WaitForSingleObject(thread, THREAD_END_WAIT_MS);
        CloseHandle(thread);
    }
    std::exit(ending->status);
}
}  // namespace TestMain

int main(int argc, char** argv)
{
    static TestMain::Ending ending;
    testing::InitGoogleTest(&argc, argv);
    ending.status = RUN_ALL_TESTS();
    ending.threads = TestMain::programThreads();
    std::fflush(nullptr);
    const HANDLE finisher = CreateThread(nullptr, 0, &TestMain::finish, &ending, 0, nullptr);
    if (finisher == nullptr)
        return ending.status;
    CloseHandle(finisher);
    ExitThread(static_cast<DWORD>(ending.status));
}
