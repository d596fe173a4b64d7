#pragma once

#include "base/Win32.h"

#include <cstddef>

namespace Support
{
// The number of live GDI objects of this process: the entries of the PEB's GdiSharedHandleTable with a
// non-zero type. GetGuiResources answers 0 under Wine, this table does not.
inline int countGdiObjects()
{
    using QueryFunction = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
    static const auto query = reinterpret_cast<QueryFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    // PROCESS_BASIC_INFORMATION: exit status, then the PEB's address.
    void* basic[6] = {};
    if (query == nullptr || query(GetCurrentProcess(), 0, basic, sizeof basic, nullptr) != 0)
        return -1;
    const auto* peb = static_cast<const unsigned char*>(basic[1]);
#ifdef _WIN64
    const std::size_t tableOffset = 0xF8;
#else
    const std::size_t tableOffset = 0x94;
#endif
    // Wine's entries are 24 bytes on both architectures: object, owner, unique, type, flags, user address.
    const std::size_t entrySize = 24;
    const std::size_t typeOffset = 14;
    const auto* table = *reinterpret_cast<const unsigned char* const*>(peb + tableOffset);
    if (table == nullptr)
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < 0x10000; ++i)
    {
        const unsigned char* entry = table + i * entrySize;
        if (entry[typeOffset] != 0)
            ++count;
    }
    return count;
}
}  // namespace Support
