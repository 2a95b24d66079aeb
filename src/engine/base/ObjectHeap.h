// Where objects of the scene live. A frame walks every node and component that it draws, in depth order rather than in
// the order they were made, so they are kept packed together by size, apart from the strings and buffers they own, in
// one reserved span of memory that the system may back with large pages. Any thread may use it.
#pragma once

#include <cstddef>

namespace cb::ObjectHeap {

// Never null: what the span cannot hold comes from the ordinary heap. a_align is at most 64.
void* Allocate(size_t a_size, size_t a_align);
// Takes what Allocate gave for the same size and alignment.
void Free(void* a_memory, size_t a_size, size_t a_align) noexcept;

// Gives the system back the pages of which nothing is used any more. Returns how many bytes.
size_t ReleaseUnused();

struct Usage {
    size_t usedBytes = 0;     // handed out, rounded up to a slot
    size_t reservedBytes = 0; // in blocks that hold a slot, used or free
};
Usage CurrentUsage();

} // namespace cb::ObjectHeap
