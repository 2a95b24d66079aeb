#include "tests/engine/render/DrawingTest.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/PageDecoder.h"
#include "engine/render/Screen.h"

#include <atomic>
#include <thread>

namespace cb {
namespace {

// A device of its own, made after the application's, so that pages made from now on are decoded for it.
class PagesAhead : public DrawingTest {
protected:
    PagesAhead()
    {
        Capture(); // opens the context
        device = std::make_unique<GraphicsDevice>();
        empty.Reset(Screen::Size());
    }

    // Draws a_page over the whole screen, shrunk enough to be drawn from its smallest level as well.
    Bitmap Show(const Texture& a_page)
    {
        DrawList list;
        list.Reset(Screen::Size());
        list.AddQuad(&a_page, {}, {{0, 0}, {80, 120}}, {Vec2(0), Vec2(1)}, {});
        list.AddQuad(&a_page, {}, {{80, 0}, {90, 15}}, {Vec2(0), Vec2(1)}, {});
        device->Draw(list, Vec2i(0));
        return device->ReadPixels(Screen::Size());
    }

    static void AwaitDecoded()
    {
        for (int wait = 0; wait < 2000 && PageDecoder::Current()->HeldBytes() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GT(PageDecoder::Current()->HeldBytes(), 0u);
    }

    std::unique_ptr<GraphicsDevice> device;
    DrawList empty;
};

// Stripes of colour and of transparency, which the smaller levels blend.
Bitmap Stripes(Vec2i a_size)
{
    Bitmap bitmap(a_size);
    for (int y = 0; y < a_size.y; ++y) {
        for (int x = 0; x < a_size.x; ++x) {
            const auto shade = static_cast<uint8_t>((x * 37 + y * 11) % 256);
            bitmap.At(x, y) = y < a_size.y / 2 ? Rgba{shade, 0, 255, 255}
                                               : Rgba{255, shade, 0, static_cast<uint8_t>((x / 3) % 2 ? 255 : 0)};
        }
    }
    return bitmap;
}

TEST(Bitmap, HalfSizeTakesTheMeanOfEachTwoByTwoAndKeepsASideOfOne)
{
    Bitmap bitmap(Vec2i(3, 1));
    bitmap.At(0, 0) = {10, 20, 30, 40};
    bitmap.At(1, 0) = {11, 0, 255, 255};
    bitmap.At(2, 0) = {99, 99, 99, 99};
    const Bitmap half = bitmap.HalfSize();
    EXPECT_EQ(half.size, Vec2i(1, 1));
    EXPECT_EQ(half.At(0, 0), (Rgba{11, 10, 143, 148})) << "the odd column is left out, rounding to nearest";

    Bitmap square(Vec2i(4), {200, 100, 0, 255});
    square.At(3, 3) = {0, 0, 0, 0};
    const Bitmap quarter = square.HalfSize();
    EXPECT_EQ(quarter.size, Vec2i(2));
    EXPECT_EQ(quarter.At(0, 0), (Rgba{200, 100, 0, 255}));
    EXPECT_EQ(quarter.At(1, 1), (Rgba{150, 75, 0, 191}));
    EXPECT_EQ(quarter.HalfSize().HalfSize().size, Vec2i(1));
}

Bitmap Decode(const std::string& a_png)
{
    Bitmap bitmap = Bitmap::FromPng(a_png);
    bitmap.Premultiply();
    return bitmap;
}

TEST_F(PagesAhead, APageDecodedAheadIsUploadedBySlicesAndDrawnAsOneDecodedWhenDrawn)
{
    // More than a list uploads ahead.
    const std::string png = Stripes(Vec2i(1024, 1500)).ToPng();
    const Vec2i size(1024, 1500);
    const Texture atDraw(size, [&] { return Decode(png); });
    const Bitmap expected = Show(atDraw);
    ASSERT_NE(expected.At(85, 112), (Rgba{0, 0, 0, 255})) << "the smallest level shows";

    std::atomic<int> loads = 0;
    std::atomic<bool> wasElsewhere = false;
    const std::thread::id main = std::this_thread::get_id();
    const auto loader = [&] {
        ++loads;
        wasElsewhere = std::this_thread::get_id() != main;
        return Decode(png);
    };
    for (const int listsAhead : {1, 4}) {
        const auto ahead = std::make_shared<Texture>(size, loader);
        ahead->DecodeAhead();
        ahead->DecodeAhead();
        AwaitDecoded();
        for (int list = 0; list < listsAhead; ++list)
            device->Draw(empty, Vec2i(0));
        EXPECT_EQ(device->UploadedTextureCount(), 2u) << listsAhead;
        EXPECT_EQ(PageDecoder::Current()->HeldBytes(), 0u) << "the pixels are the device's alone";
        EXPECT_TRUE(Show(*ahead).pixels == expected.pixels) << listsAhead;
    }
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(wasElsewhere);

    // A page from a bundle is decoded ahead without asking; one that is not shared waits to be drawn.
    const std::shared_ptr<Texture> fromBundle = Texture::FromPng(size, png);
    AwaitDecoded();
    const Texture unshared(Vec2i(8), [] { return Bitmap(Vec2i(8)); });
    unshared.DecodeAhead();
    device->Draw(empty, Vec2i(0));
    EXPECT_EQ(device->UploadedTextureCount(), 2u);
}

TEST_F(PagesAhead, APageDrawnBeforeItIsDecodedIsWaitedForOrDecodedWhereItIsDrawn)
{
    std::atomic<int> started = 0;
    std::atomic<int> loads = 0;
    std::atomic<bool> released = false;
    std::atomic<bool> wasElsewhere = false;
    const std::thread::id main = std::this_thread::get_id();
    const auto blue = [&] {
        ++started;
        ++loads;
        const bool isOnThread = std::this_thread::get_id() != main;
        wasElsewhere = isOnThread;
        while (!released && isOnThread)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Bitmap(Vec2i(64), {0, 0, 255, 255});
    };
    std::vector<std::shared_ptr<Texture>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(std::make_shared<Texture>(Vec2i(64), blue));
        pages.back()->DecodeAhead();
    }
    for (int wait = 0; wait < 2000 && started < 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(started, 2) << "both threads are at work, and the last page waits its turn";

    // The queued page is decoded here, the one under way waited for.
    shot = Show(*pages[2]);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    EXPECT_FALSE(wasElsewhere);
    std::jthread releaseSoon([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        released = true;
    });
    shot = Show(*pages[0]);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    device.reset();
    EXPECT_EQ(loads, 3) << "no page is decoded twice";

    // Pages still queued when the device goes are decoded when drawn on the next.
    releaseSoon.join();
    released = false;
    started = 0;
    device = std::make_unique<GraphicsDevice>();
    for (int i = 0; i < 3; ++i) {
        pages[i] = std::make_shared<Texture>(Vec2i(64), blue);
        pages[i]->DecodeAhead();
    }
    for (int wait = 0; wait < 2000 && started < 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    releaseSoon = std::jthread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        released = true;
    });
    device = std::make_unique<GraphicsDevice>();
    shot = Show(*pages[2]);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    EXPECT_EQ(loads, 6);
}

TEST_F(PagesAhead, APageUploadedAheadAndLeftUndrawnIsFreedAndDecodedAgainWhenDrawn)
{
    std::atomic<int> loads = 0;
    const auto page = std::make_shared<Texture>(Vec2i(64), [&loads] {
        ++loads;
        return Bitmap(Vec2i(64), {0, 0, 255, 255});
    });
    page->DecodeAhead();
    AwaitDecoded();
    device->Draw(empty, Vec2i(0));
    EXPECT_EQ(device->UploadedTextureCount(), 1u);
    for (int frame = 0; frame < 601; ++frame) {
        clock.Advance(0.02);
        device->Draw(empty, Vec2i(0));
    }
    EXPECT_EQ(device->UploadedTextureCount(), 0u);

    page->DecodeAhead(); // asked again, as by a screen that is loaded again
    AwaitDecoded();
    shot = Show(*page);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    page->DecodeAhead(); // on the device, so nothing to do
    EXPECT_EQ(PageDecoder::Current()->HeldBytes(), 0u);
    EXPECT_EQ(loads, 2);
}

TEST_F(PagesAhead, APageLetGoIsFreedAfterAFewUndrawnFramesUnlessItIsDrawnAgain)
{
    const auto page = std::make_shared<Texture>(Vec2i(64), [] { return Bitmap(Vec2i(64), {0, 0, 255, 255}); });
    const auto kept = std::make_shared<Texture>(Vec2i(64), [] { return Bitmap(Vec2i(64), {0, 0, 255, 255}); });
    const auto frames = [&](int a_count) {
        for (int frame = 0; frame < a_count; ++frame) {
            clock.Advance(0.02);
            device->Draw(empty, Vec2i(0));
        }
    };
    Show(*page);
    Show(*kept);
    page->LetGo();
    kept->LetGo();
    shot = Show(*kept); // drawn after being let go: it keeps the usual time
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    frames(2);
    EXPECT_EQ(device->UploadedTextureCount(), 2u) << "a page let go outlasts the frames still queued";
    frames(30);
    EXPECT_EQ(device->UploadedTextureCount(), 1u);
    frames(600);
    EXPECT_EQ(device->UploadedTextureCount(), 0u);

    // Back on the device it is an ordinary page again.
    shot = Show(*page);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    frames(32);
    EXPECT_EQ(device->UploadedTextureCount(), 1u);
}

// What a hidden screen must show at once is held: decoded and uploaded ahead once, it stays however long it goes
// undrawn, and once its last hold ends it is an ordinary page again.
TEST_F(PagesAhead, AHeldPageIsDecodedAheadOnceAndStaysUntilItsLastHoldEnds)
{
    std::atomic<int> loads = 0;
    const auto page = std::make_shared<Texture>(Vec2i(64), [&loads] {
        ++loads;
        return Bitmap(Vec2i(64), {0, 0, 255, 255});
    });
    const auto frames = [&](int a_count) {
        for (int frame = 0; frame < a_count; ++frame) {
            clock.Advance(0.02);
            device->Draw(empty, Vec2i(0));
        }
    };
    Texture::Hold first(page);
    Texture::Hold second(page);
    AwaitDecoded();
    frames(1500);
    EXPECT_EQ(device->UploadedTextureCount(), 1u) << "thirty seconds undrawn";
    page->LetGo();
    frames(40);
    EXPECT_EQ(device->UploadedTextureCount(), 1u) << "let go";
    first = Texture::Hold();
    frames(1);
    EXPECT_EQ(device->UploadedTextureCount(), 1u) << "one hold is left";
    EXPECT_EQ(loads, 1);

    second = std::move(first);
    frames(1);
    EXPECT_EQ(device->UploadedTextureCount(), 0u);
    shot = Show(*page);
    EXPECT_THAT(Pixel({40, 60}), Shows(kBlue));
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace cb
