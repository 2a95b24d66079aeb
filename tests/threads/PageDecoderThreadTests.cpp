// Works the page decoder's threads against the main thread, which takes what they make, drops it or leaves it.
#include "engine/render/PageDecoder.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace cb {
namespace {

TEST(PageDecoder, ThreadsMakeWhatTheMainThreadTakesDropsOrLeavesBehind)
{
    std::atomic<int> loads = 0;
    const auto loader = [&loads] {
        ++loads;
        return Bitmap(Vec2i(64, 32), {10, 20, 30, 255});
    };
    const auto texture = std::make_shared<Texture>(Vec2i(64, 32), loader);
    for (int round = 0; round < 20; ++round) {
        PageDecoder decoder;
        std::vector<std::shared_ptr<PageLevels>> pages;
        for (int i = 0; i < 30; ++i) {
            pages.push_back(std::make_shared<PageLevels>(Vec2i(64, 32), loader));
            ASSERT_TRUE(pages.back()->Queue());
            decoder.Add(*texture, pages.back());
        }
        for (size_t i = 0; i < pages.size(); i += 3) {
            const std::vector<Bitmap> levels = pages[i]->Take();
            ASSERT_EQ(levels.size(), 4u);
            EXPECT_EQ(levels.back().size, Vec2i(8, 4));
            EXPECT_EQ(levels.back().At(7, 3), (Rgba{10, 20, 30, 255}));
            decoder.Wake();
            if (i % 2 == 0)
                decoder.ReturnFreedMemory(); // as when the device frees pages, while the threads decode
        }
        // Some are dropped while they may be under way; the rest are left to the decoder's end.
        for (size_t i = 1; i < pages.size(); i += 3)
            pages[i].reset();
        EXPECT_EQ(decoder.Added().size(), pages.size());
    }
    EXPECT_GE(loads, 20 * 10);
    EXPECT_LE(loads, 20 * 30);
}

} // namespace
} // namespace cb
