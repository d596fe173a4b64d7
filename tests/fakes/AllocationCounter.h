#pragma once

// Counts the heap allocations of the program through a replacement of the global operator new. Include it in
// exactly one source file of a program.

#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace AllocationCounter
{
const DWORD ALL_THREADS = 0xFFFFFFFF;
const DWORD NO_THREAD = 0;

// Which thread's allocations count: one thread id, ALL_THREADS or NO_THREAD.
inline std::atomic<DWORD> countedThread{ALL_THREADS};
inline std::atomic<uint64_t> allocations{0};
}  // namespace AllocationCounter

void* operator new(std::size_t size)
{
    const DWORD counted = AllocationCounter::countedThread.load();
    if (counted == AllocationCounter::ALL_THREADS || counted == GetCurrentThreadId())
    {
        ++AllocationCounter::allocations;
    }
    // The C library's heap, which the C++ runtime library's own operator new uses too: memory may cross
    // between the two.
    if (void* memory = std::malloc(size != 0 ? size : 1))
    {
        return memory;
    }
    throw std::bad_alloc();
}

// Out of line, so that the compiler never sees free meet the pointer of a new-expression.
__attribute__((noinline)) void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
