/*
 * Serves small objects from one reserved span, cut into 64 KiB blocks that each hold slots of a
 * single size, and passes larger requests and what the span cannot take to operator new. A request
 * is rounded up to a slot size, which picks a size class; the class hands out a freed slot first,
 * then the next untouched one of its block, then starts another block. No header is stored with an
 * object, so Free works out the class again from size and alignment. One mutex guards the lists
 * and the per-block counts, by which ReleaseUnused finds the blocks to give back.
 */
#include "engine/base/ObjectHeap.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace cb::ObjectHeap {
namespace {

// The sanitizers and the tools that watch the heap must see each object on its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kIsPacked = false;
#else
constexpr bool kIsPacked = true;
#endif

constexpr size_t kGrain = 16;
constexpr size_t kLargestSlot = 2048;
// 128 classes; the one at index i has slots of (i + 1) * 16 bytes.
constexpr size_t kClassCount = kLargestSlot / kGrain;
// Big enough that a block of the largest slot holds a few, small enough that one size's half-used block costs little.
constexpr size_t kBlockBytes = size_t{64} << 10;
// Only reserved: a page takes memory when it is first written.
constexpr size_t kSpanBytes = size_t{1} << 30;
constexpr size_t kLargePageBytes = size_t{2} << 20;
constexpr size_t kBlockCount = kSpanBytes / kBlockBytes;
// Cannot be mistaken for a class, as the highest index is 127.
constexpr uint16_t kNoClass = UINT16_MAX;

// Written over the first bytes of a freed slot, so the free list needs no memory of its own.
struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    std::byte* cursor = nullptr; // the next slot never used, in the block being filled
    std::byte* end = nullptr;
};

// Rounds up to a multiple of both the grain and the alignment: 40 bytes aligned to 8 take 48,
// aligned to 32 they take 64, and 0 bytes take 16. As blocks start on 64 KiB boundaries, a slot
// size that is a multiple of the alignment puts each slot of the block on it.
size_t SlotBytes(size_t a_size, size_t a_align)
{
    const size_t grain = std::max(kGrain, a_align);
    return (std::max<size_t>(a_size, 1) + grain - 1) / grain * grain;
}

// Chooses the form of operator new by the same test with which the free function Free chooses
// operator delete; the two must change together.
void* AllocateElsewhere(size_t a_size, size_t a_align)
{
    return a_align > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? ::operator new(a_size, std::align_val_t(a_align))
                                                      : ::operator new(a_size);
}

class Heap {
public:
    Heap()
    {
        if (!kIsPacked)
            return;
        // Reserved a large page over, so that the span can start on one.
        void* reserved = mmap(nullptr, kSpanBytes + kLargePageBytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // m_base stays null, which sends each request to operator new and makes Holds answer
        // false.
        if (reserved == MAP_FAILED)
            return;
        const auto address = reinterpret_cast<uintptr_t>(reserved);
        // Moves up to the next 2 MiB boundary: from an address 3 MiB in, the remainder is 1 MiB,
        // so 1 MiB is skipped. The outer remainder turns a skip of a whole large page into 0 when
        // the address is already on a boundary.
        m_base = static_cast<std::byte*>(reserved) + ((kLargePageBytes - address % kLargePageBytes) % kLargePageBytes);
        madvise(m_base, kSpanBytes, MADV_HUGEPAGE);
        m_live.assign(kBlockCount, 0);
        m_classOf.assign(kBlockCount, kNoClass);
    }

    // Needs no lock, since m_base is set only in the constructor.
    bool Holds(const void* a_memory) const
    {
        const auto* memory = static_cast<const std::byte*>(a_memory);
        return m_base && memory >= m_base && memory < m_base + kSpanBytes;
    }

    void* Allocate(size_t a_size, size_t a_align)
    {
        const size_t slot = SlotBytes(a_size, a_align);
        if (!m_base || slot > kLargestSlot)
            return AllocateElsewhere(a_size, a_align);
        const size_t index = slot / kGrain - 1;
        const std::lock_guard lock(m_mutex);
        SizeClass& sizeClass = m_classes[index];
        std::byte* memory = nullptr;
        if (FreeSlot* free = sizeClass.free) {
            sizeClass.free = free->next;
            memory = reinterpret_cast<std::byte*>(free);
        } else {
            // In a class without a block both pointers are null, so the difference is 0 and its
            // first request starts one.
            if (sizeClass.end - sizeClass.cursor < static_cast<ptrdiff_t>(slot) && !StartBlock(sizeClass, index, slot))
                return AllocateElsewhere(a_size, a_align);
            memory = std::exchange(sizeClass.cursor, sizeClass.cursor + slot);
        }
        ++m_live[BlockOf(memory)];
        m_usedBytes += slot;
        return memory;
    }

    // Only for memory that Holds accepts. A different size or alignment than at allocation would
    // put the slot on the list of another class.
    void Free(void* a_memory, size_t a_size, size_t a_align)
    {
        const size_t slot = SlotBytes(a_size, a_align);
        const std::lock_guard lock(m_mutex);
        SizeClass& sizeClass = m_classes[slot / kGrain - 1];
        auto* free = static_cast<FreeSlot*>(a_memory);
        free->next = sizeClass.free;
        sizeClass.free = free;
        --m_live[BlockOf(a_memory)];
        m_usedBytes -= slot;
    }

    size_t ReleaseUnused()
    {
        const std::lock_guard lock(m_mutex);
        if (!m_base)
            return 0;
        std::vector<bool> isReleased(m_carvedCount, false);
        size_t releasedCount = 0;
        for (size_t block = 0; block < m_carvedCount; ++block) {
            // Blocks already given back also count 0 live slots; without the test of the class
            // they would enter m_releasedBlocks twice and later be cut for two classes at once.
            isReleased[block] = m_classOf[block] != kNoClass && m_live[block] == 0;
            releasedCount += isReleased[block] ? 1 : 0;
        }
        if (releasedCount == 0)
            return 0;

        // This must come before the pages are dropped: the links lie in those pages, and a slot
        // left on a list could be handed out after its block was cut for another size.
        for (SizeClass& sizeClass : m_classes) {
            FreeSlot** link = &sizeClass.free;
            while (*link) {
                if (isReleased[BlockOf(*link)])
                    *link = (*link)->next;
                else
                    link = &(*link)->next;
            }
            // The last byte is looked up, because end itself may already be the start of the next
            // block, as with 16-byte slots, which fill a block exactly.
            if (sizeClass.cursor && isReleased[BlockOf(sizeClass.end - 1)])
                sizeClass.cursor = sizeClass.end = nullptr;
        }
        for (size_t block = 0; block < m_carvedCount; ++block) {
            if (!isReleased[block])
                continue;
            // The addresses stay reserved, so the block can be cut again for any class.
            madvise(m_base + block * kBlockBytes, kBlockBytes, MADV_DONTNEED);
            m_classOf[block] = kNoClass;
            m_releasedBlocks.push_back(block);
        }
        return releasedCount * kBlockBytes;
    }

    Usage CurrentUsage()
    {
        const std::lock_guard lock(m_mutex);
        size_t heldCount = 0;
        for (size_t block = 0; block < m_carvedCount; ++block)
            heldCount += m_classOf[block] != kNoClass ? 1 : 0;
        return {m_usedBytes, heldCount * kBlockBytes};
    }

private:
    size_t BlockOf(const void* a_memory) const
    {
        return static_cast<size_t>(static_cast<const std::byte*>(a_memory) - m_base) / kBlockBytes;
    }

    bool StartBlock(SizeClass& a_class, size_t a_index, size_t a_slot)
    {
        size_t block = 0;
        // Reusing given-back blocks first keeps the untouched part of the span for when there are
        // none.
        if (!m_releasedBlocks.empty()) {
            block = m_releasedBlocks.back();
            m_releasedBlocks.pop_back();
        } else if (m_carvedCount < kBlockCount) {
            block = m_carvedCount++;
        } else {
            return false;
        }
        m_classOf[block] = static_cast<uint16_t>(a_index);
        a_class.cursor = m_base + block * kBlockBytes;
        // Ends at the last whole slot: 48-byte slots fit 1365 times, so end lies at 65520 and 16
        // bytes stay unused.
        a_class.end = a_class.cursor + kBlockBytes / a_slot * a_slot;
        return true;
    }

    std::mutex m_mutex;
    std::byte* m_base = nullptr;
    size_t m_carvedCount = 0;
    size_t m_usedBytes = 0;
    std::vector<uint32_t> m_live;    // slots in use, by block
    std::vector<uint16_t> m_classOf; // the size class that a block is cut for, by block
    std::vector<size_t> m_releasedBlocks;
    std::array<SizeClass, kClassCount> m_classes{};
};

// Never destroyed: objects in static storage may be freed after it would have been.
Heap& TheHeap()
{
    static Heap& heap = *new Heap;
    return heap;
}

} // namespace

void* Allocate(size_t a_size, size_t a_align)
{
    return TheHeap().Allocate(a_size, a_align);
}

void Free(void* a_memory, size_t a_size, size_t a_align) noexcept
{
    if (!a_memory)
        return;
    Heap& heap = TheHeap();
    // Decided by address, not by size, as a small object comes from operator new too when the span
    // is full.
    if (heap.Holds(a_memory))
        heap.Free(a_memory, a_size, a_align);
    else if (a_align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(a_memory, a_size, std::align_val_t(a_align));
    else
        ::operator delete(a_memory, a_size);
}

size_t ReleaseUnused()
{
    return TheHeap().ReleaseUnused();
}

Usage CurrentUsage()
{
    return TheHeap().CurrentUsage();
}

} // namespace cb::ObjectHeap
