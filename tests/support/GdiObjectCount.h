#pragma once

#include "base/Win32.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Support
{
// The PEB's GdiSharedHandleTable. A 32-bit process under Wine's WoW64 finds it in the 64-bit process block
// only, whose 64-bit thread block Wine keeps in the 32-bit one's GdiBatchCount (as Wine's own gdi32 does).
inline const unsigned char* gdiHandleTable()
{
    using QueryFunction = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
    static const auto query = reinterpret_cast<QueryFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
    // THREAD_BASIC_INFORMATION: exit status, then the thread block's address.
    void* basic[8] = {};
    if (query == nullptr || query(GetCurrentThread(), 0, basic, sizeof basic, nullptr) != 0)
        return nullptr;
    const auto at = [](std::uint64_t address, std::size_t offset, std::size_t size) {
        std::uint64_t value = 0;
        if (address != 0)
            std::memcpy(&value,
                        reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(address)) + offset,
                        size);
        return value;
    };
    const auto teb = reinterpret_cast<std::uintptr_t>(basic[1]);
#ifdef _WIN64
    return reinterpret_cast<const unsigned char*>(at(at(teb, 0x60, 8), 0xF8, 8));
#else
    if (const std::uint64_t table = at(at(teb, 0x30, 4), 0x94, 4))
        return reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(table));
    const std::uint64_t teb64 = at(teb, 0xF70, 4);
    return reinterpret_cast<const unsigned char*>(
        static_cast<std::uintptr_t>(at(at(teb64, 0x60, 8), 0xF8, 8)));
#endif
}

// The number of live GDI objects of this process: the entries of the GDI handle table with a non-zero type.
// GetGuiResources answers 0 under Wine, this table does not.
inline int countGdiObjects()
{
    // Wine's entries are 24 bytes on both architectures: object, owner, unique, type, flags, user address.
    const std::size_t entrySize = 24;
    const std::size_t typeOffset = 14;
    const unsigned char* table = gdiHandleTable();
    if (table == nullptr)
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < 0x10000; ++i)
    {
        if (table[i * entrySize + typeOffset] != 0)
            ++count;
    }
    return count;
}
}  // namespace Support
