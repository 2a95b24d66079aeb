#include "tools/bench/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocationCount = 0;

} // namespace

uint64_t cb::bench::AllocationCount()
{
    return allocationCount;
}

// The address sanitizer needs its own operators, and nothing is measured under it.
#ifndef __SANITIZE_ADDRESS__

// The array forms call these.
void* operator new(size_t a_size)
{
    ++allocationCount;
    if (void* memory = std::malloc(a_size != 0 ? a_size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* a_memory) noexcept
{
    std::free(a_memory);
}

void operator delete(void* a_memory, size_t) noexcept
{
    std::free(a_memory);
}

// For the classes aligned to a cache line, such as nodes.
void* operator new(size_t a_size, std::align_val_t a_alignment)
{
    ++allocationCount;
    const auto alignment = static_cast<size_t>(a_alignment);
    if (void* memory =
            std::aligned_alloc(alignment, (std::max<size_t>(a_size, 1) + alignment - 1) / alignment * alignment))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* a_memory, std::align_val_t) noexcept
{
    std::free(a_memory);
}

void operator delete(void* a_memory, size_t, std::align_val_t) noexcept
{
    std::free(a_memory);
}

#endif
