// For loops over thousands of scattered objects, which would otherwise spend most of their time waiting for memory.
#pragma once

#include <cstddef>

namespace cb {

// How many turns before its own an object is asked for.
inline constexpr size_t kPrefetchDistance = 8;

// Has the processor start loading an object. It is only a hint, so the pointer may be null or stale.
inline void Prefetch(const void* a_object, size_t a_bytes)
{
    constexpr size_t kCacheLine = 64;
    for (size_t offset = 0; a_object && offset < a_bytes; offset += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(a_object) + offset);
}

} // namespace cb
