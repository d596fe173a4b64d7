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

// Which thread's allocations (and frees) count: one thread id, ALL_THREADS or NO_THREAD.
inline std::atomic<DWORD> countedThread{ALL_THREADS};
inline std::atomic<uint64_t> allocations{0};
// Frees of memory, null pointers not counted: with every thread counted, allocations that are not matched by
// frees are memory lost (or still in use).
inline std::atomic<uint64_t> deallocations{0};

inline bool counts()
{
    const DWORD counted = countedThread.load();
    return counted == ALL_THREADS || counted == GetCurrentThreadId();
}

// The heap blocks allocated and not freed since it was made, on every thread. Memory that the C++ runtime
// library allocates inside its own DLL (the text of a long std::string) is not seen either way.
class HeapBalance
{
  public:
    HeapBalance()
    {
        countedThread = ALL_THREADS;
        allocated = allocations.load();
        freed = deallocations.load();
    }
    int64_t unfreed() const
    {
        return static_cast<int64_t>(allocations.load() - allocated) -
               static_cast<int64_t>(deallocations.load() - freed);
    }

  private:
    uint64_t allocated = 0;
    uint64_t freed = 0;
};

// What both forms of operator delete do. Out of line, so that the compiler never sees free meet the pointer
// of a new-expression, nor (with the sized form inlined) a delete meet the malloc of the operator new below.
__attribute__((noinline)) inline void release(void* memory) noexcept
{
    if (memory != nullptr && counts())
    {
        ++deallocations;
    }
    std::free(memory);
}
}  // namespace AllocationCounter

void* operator new(std::size_t size)
{
    if (AllocationCounter::counts())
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

void operator delete(void* memory) noexcept
{
    AllocationCounter::release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    AllocationCounter::release(memory);
}
