/*
 * Checks where the object heap places objects, what it counts as used and what it gives back.
 * Objects are filled with a mark, so that memory handed out twice shows as a damaged mark. The
 * first two tests compare usage before and after each step and are skipped where IsPacked finds
 * that objects do not come from this heap. The last calls Allocate and Free directly from four
 * threads.
 */
#include "engine/base/Object.h"
#include "engine/base/ObjectHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace cb {
namespace {

// Of a size that nothing else in the program has, so that its blocks are the test's alone.
struct alignas(64) Bulky : Object {
    explicit Bulky(unsigned char a_mark) { std::memset(bytes, a_mark, sizeof(bytes)); }
    bool IsMarked(unsigned char a_mark) const
    {
        return std::all_of(std::begin(bytes), std::end(bytes), [&](unsigned char a_byte) { return a_byte == a_mark; });
    }
    // With the part taken by Object and the rounding to 64, this makes 2048 bytes, the distance
    // expected between neighbours.
    unsigned char bytes[1984];
};
static_assert(sizeof(Bulky) == 2048);

struct Small : Object {
    uint64_t serial = 0;
};

struct Huge : Object {
    char bytes[5000] = {};
};

// Makes one object and looks whether the used bytes grew. The probe must still be alive at the
// second reading.
bool IsPacked()
{
    const size_t before = ObjectHeap::CurrentUsage().usedBytes;
    const auto probe = std::make_unique<Small>();
    return ObjectHeap::CurrentUsage().usedBytes > before;
}

TEST(ObjectHeap, PacksObjectsOfOneSizeSideBySideAndReusesAFreedSlot)
{
    if (!IsPacked())
        GTEST_SKIP() << "objects are left to the sanitizer's heap";
    std::vector<std::unique_ptr<Bulky>> objects;
    for (int count = 0; count < 8; ++count)
        objects.push_back(std::make_unique<Bulky>(1));
    for (size_t index = 0; index < objects.size(); ++index)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(objects[index].get()) % 64, 0u);
    for (size_t index = 1; index < objects.size(); ++index) {
        // The subtraction is unsigned: an object placed below its predecessor gives a huge number
        // and fails too.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(objects[index].get()) -
                      reinterpret_cast<uintptr_t>(objects[index - 1].get()),
                  sizeof(Bulky));
    }

    // Kept for its address alone and never read through once the object is gone.
    const void* freed = objects[3].get();
    objects[3].reset();
    objects[3] = std::make_unique<Bulky>(2);
    EXPECT_EQ(objects[3].get(), freed);
    // The neighbours must still hold 1: neither the freeing nor the new object may touch their
    // slots.
    for (size_t index = 0; index < objects.size(); ++index)
        EXPECT_TRUE(objects[index]->IsMarked(index == 3 ? 2 : 1));

    // Bigger than a slot: from the ordinary heap, and given back to it.
    const size_t used = ObjectHeap::CurrentUsage().usedBytes;
    auto huge = std::make_unique<Huge>();
    EXPECT_EQ(ObjectHeap::CurrentUsage().usedBytes, used);
    huge.reset();
}

TEST(ObjectHeap, GivesBackTheBlocksOfWhichNothingIsUsedAndKeepsWhatIsStillThere)
{
    if (!IsPacked())
        GTEST_SKIP() << "objects are left to the sanitizer's heap";
    constexpr size_t kCount = 200; // over several blocks
    std::vector<std::unique_ptr<Bulky>> objects;
    // 200 objects fit the 256 values of a byte, so every mark is different.
    for (size_t index = 0; index < kCount; ++index)
        objects.push_back(std::make_unique<Bulky>(static_cast<unsigned char>(index)));
    const ObjectHeap::Usage full = ObjectHeap::CurrentUsage();

    // One survivor keeps its block.
    auto survivor = std::move(objects[kCount / 2]);
    // The survivor's entry is null after the move, so 199 objects are destroyed.
    objects.clear();
    EXPECT_EQ(ObjectHeap::CurrentUsage().usedBytes, full.usedBytes - (kCount - 1) * sizeof(Bulky));
    const size_t released = ObjectHeap::ReleaseUnused();
    // Allows the survivor's block to hold back up to 64 objects' worth: at least 136 * 2048 =
    // 278,528 bytes must be returned.
    EXPECT_GE(released, (kCount - 64) * sizeof(Bulky));
    EXPECT_LE(ObjectHeap::CurrentUsage().reservedBytes, full.reservedBytes - released);
    EXPECT_TRUE(survivor->IsMarked(static_cast<unsigned char>(kCount / 2)));
    // Nothing has been freed since, so a second call finds nothing to return.
    EXPECT_EQ(ObjectHeap::ReleaseUnused(), 0u);

    // What was given back serves again, and nothing made since lies over the survivor.
    for (size_t index = 0; index < kCount; ++index)
        objects.push_back(std::make_unique<Bulky>(7));
    for (const auto& object : objects) {
        EXPECT_NE(object.get(), survivor.get());
        EXPECT_TRUE(object->IsMarked(7));
    }
    EXPECT_TRUE(survivor->IsMarked(static_cast<unsigned char>(kCount / 2)));
}

// Objects belong to the main thread, but the heap may be reached from any.
TEST(ObjectHeap, ServesSeveralThreadsAtOnce)
{
    constexpr size_t kBytes = 48;
    std::vector<std::thread> threads;
    // Chars, not bools: a vector of bool packs its elements into shared words, and threads writing
    // neighbouring ones would race.
    std::vector<char> isSound(4, 0);
    for (size_t thread = 0; thread < isSound.size(); ++thread) {
        threads.emplace_back([&isSound, thread] {
            std::vector<uint64_t*> held;
            for (uint64_t round = 0; round < 20'000; ++round) {
                // Two rounds allocate before the first free, and each three rounds add two blocks
                // on balance, so held is never empty here and the modulo never divides by zero.
                if (round % 3 == 2) {
                    const auto doomed = held.begin() + static_cast<ptrdiff_t>(round % held.size());
                    // Size and alignment are the same as those given to Allocate.
                    ObjectHeap::Free(*doomed, kBytes, alignof(uint64_t));
                    held.erase(doomed);
                }
                held.push_back(static_cast<uint64_t*>(ObjectHeap::Allocate(kBytes, alignof(uint64_t))));
                // Thread number in the upper half, round in the lower. A block shared between
                // threads shows by the first, one handed out twice within a thread by the second.
                std::fill_n(held.back(), kBytes / sizeof(uint64_t), thread << 32 | round);
            }
            bool sound = true;
            for (uint64_t* memory : held) {
                sound &= std::all_of(memory, memory + kBytes / sizeof(uint64_t),
                                     [&](uint64_t a_word) { return a_word == memory[0] && a_word >> 32 == thread; });
                ObjectHeap::Free(memory, kBytes, alignof(uint64_t));
            }
            isSound[thread] = sound ? 1 : 0;
        });
    }
    // Joining comes before the results are read, and makes the threads' writes visible here.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::count(isSound.begin(), isSound.end(), 1), 4);
}

} // namespace
} // namespace cb
