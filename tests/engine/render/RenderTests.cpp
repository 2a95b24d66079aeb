/*
 * Renders small scenes and hand-made draw lists, reads the pixels back and compares them with
 * expected colours and counts. The scene tests add drawables, call Capture and look at the shot
 * through Pixel, in screen pixels, or At, in world units. The list tests fill a DrawList and pass
 * it to a GraphicsDevice of their own, once a Capture has opened the context. The expected numbers
 * rest on a view of 160 by 120 pixels, ten to a world unit, with y pointing up.
 */
#include "tests/engine/render/DrawingTest.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/PackedSprite.h"
#include "engine/base/Json.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

#include <atomic>
#include <map>
#include <random>

namespace cb {
namespace {

using Render = DrawingTest;

// Lets a test draw straight into the list from a lambda, in screen pixels and in the overlay pass.
class Overlay : public Drawable {
public:
    EDrawPass Pass() const override { return EDrawPass::Overlay; }
    void Draw(DrawList& a_list) override { draw(a_list); }

    std::function<void(DrawList&)> draw;
};

TEST_F(Render, ASpriteIsUprightAndFollowsItsNodeAndTheCamera)
{
    auto& picture = Add<SpriteRenderer>({3, 0});
    picture.sprite = MakeQuarters();
    // Camera and sprite share a place, so the picture of four units is centred on the screen, from
    // 60 to 100 across and from 40 to 80 up. Its lower right quarter is empty.
    camera.GetNode().SetPosition({3, 0});
    Capture();
    EXPECT_THAT(Pixel({70, 70}), Shows(kRed));
    EXPECT_THAT(Pixel({90, 70}), Shows(kGreen));
    EXPECT_THAT(Pixel({70, 50}), Shows(kBlue));
    EXPECT_THAT(Pixel({90, 50}), Shows(kBlack));
    EXPECT_THAT(Pixel({58, 70}), Shows(kBlack));

    // A positive angle turns counter-clockwise: green goes from the upper right to the upper left.
    picture.GetNode().SetRotation(90);
    Capture();
    EXPECT_THAT(Pixel({70, 70}), Shows(kGreen));
    // Pixel (160, 0) is eight units right of the camera and six below it: (3 + 8, 0 - 6).
    EXPECT_LT(glm::distance(camera.ScreenToWorld({160, 0}), Vec2(11, -6)), 1e-4f);
}

TEST_F(Render, SlicedBordersKeepTheirThicknessAndTilesRepeat)
{
    auto& picture = Add<SpriteRenderer>();
    picture.sprite = MakeQuarters({.left = 20});
    picture.size = {12, 4};
    // The left border is the red half, two units wide, and slicing keeps that width: it ends at -6
    // + 2 = -4, between the two probes. A plain stretch would carry red on to 0.
    picture.mode = ESpriteMode::Sliced;
    Capture();
    EXPECT_THAT(At(-4.3f, 1), Shows(kRed));
    EXPECT_THAT(At(-3.7f, 1), Shows(kGreen));

    picture.mode = ESpriteMode::Tiled;
    Capture();
    // Tiles of four units start at -6, -2 and 2, so the third is red from 2 to 4 and green from 4
    // to 6.
    EXPECT_THAT(At(3, 1), Shows(kRed));
    EXPECT_THAT(At(5, 1), Shows(kGreen));
}

// Each step brings in a rule that outranks those before it and turns the top square over, so an
// ignored rule shows at once. Settings stay in place from step to step, so the steps depend on
// their order.
TEST_F(Render, OrderIsLayerThenOrderThenDepthThenHeightThenAge)
{
    SpriteRenderer& red = AddSquare(kRed);
    SpriteRenderer& green = AddSquare(kGreen);
    const auto expectOnTop = [&](Color a_color) {
        Capture();
        EXPECT_THAT(At(0, 0), Shows(a_color));
    };
    // Leaving and coming back does not make red the newest: green, made after it, stays on top.
    red.SetActive(false);
    red.SetActive(true);
    expectOnTop(kGreen);
    red.sortsByHeight = green.sortsByHeight = true;
    // The lower one is in front, and half a unit down red still covers the probed origin.
    red.GetNode().SetPosition({0, -0.5f});
    expectOnTop(kRed);
    green.GetNode().SetZ(-1);
    expectOnTop(kGreen);
    green.sortingOrder = -1;
    expectOnTop(kRed);
    green.sortingLayer = ESortingLayer::HUD;
    expectOnTop(kGreen);
    green.GetNode().SetLayer(3);
    // A mask of 1 takes in node layer 0 alone, so green, now on layer 3, is dropped whatever its
    // sorting says.
    camera.layerMask = 1;
    expectOnTop(kRed);

    auto& above = Add<Camera>();
    above.layerMask = 1 << 3;
    // The higher depth draws this camera after the first, so its green lands over the red.
    above.depth = 1;
    expectOnTop(kGreen);
}

// Draws nothing, but notes its turn in a vector that all the recorders share.
class Recorder : public Drawable {
public:
    void Draw(DrawList&) override { drawn->push_back(this); }

    std::vector<const Drawable*>* drawn = nullptr;
};

// The order is worked out again each frame, from last frame's, as drawables move, leave and come back, and as one
// leaves while another comes back.
TEST_F(Render, TheOrderFollowsWhatChangesFromFrameToFrame)
{
    std::vector<const Drawable*> drawn;
    std::vector<Recorder*> all;
    for (int index = 0; index < 40; ++index) {
        // Seven heights and three orders for forty recorders make many ties: 0 and 21, for one,
        // share both.
        auto& recorder = Add<Recorder>({0, static_cast<float>(index % 7)});
        recorder.sortsByHeight = true;
        recorder.sortingOrder = index % 3;
        recorder.drawn = &drawn;
        all.push_back(&recorder);
    }
    SceneRenderer renderer;
    DrawList list;
    // A fixed seed gives the same moves in each run, so a failing frame can be reproduced.
    std::mt19937 random(7);
    for (int frame = 0; frame < 12; ++frame) {
        for (Recorder* recorder : all) {
            // In frames 3, 7 and 11 everything moves; in the others about one in five does, which
            // leaves most of the last order standing.
            if (frame % 4 == 3 || random() % 5 == 0)
                recorder->GetNode().SetPosition({0, static_cast<float>(random() % 9)});
        }
        // Recorder 5 is away in frames 6 and 7. It returns in frame 8 as 11 leaves, and 11 returns
        // in frame 9 as 20 leaves, so 39 run throughout while the set of them changes.
        if (frame == 6 || frame == 8)
            all[5]->SetActive(frame == 8);
        if (frame == 8)
            all[11]->SetActive(false);
        if (frame == 9) {
            all[11]->SetActive(true);
            all[20]->SetActive(false);
        }
        if (frame == 10)
            all[9]->sortingOrder = -1;

        // Starts in creation order, which the stable sort keeps between equals, so age settles the
        // ties. Greater heights come first, as what stands lower is drawn over them.
        std::vector<const Drawable*> expected;
        for (const Recorder* recorder : all) {
            if (recorder->IsRunning())
                expected.push_back(recorder);
        }
        std::ranges::stable_sort(expected, [](const Drawable* a_left, const Drawable* a_right) {
            if (a_left->sortingOrder != a_right->sortingOrder)
                return a_left->sortingOrder < a_right->sortingOrder;
            return a_left->GetNode().WorldPosition().y > a_right->GetNode().WorldPosition().y;
        });
        // The recorders append, so the last frame's entries have to go before Build.
        drawn.clear();
        renderer.Build(list);
        EXPECT_EQ(drawn, expected) << "frame " << frame;
    }
}

TEST_F(Render, BlendingSaturationAndDissolve)
{
    // Made first, so the red squares at -1 and 1 blend over it.
    AddSquare(kBlue, {0, 4}, 4);
    AddSquare(kRed.WithAlpha(0.5f), {-1, 4});
    AddSquare(kRed, {1, 4}).blend = EBlend::Additive;
    AddSquare(kRed, {6, 4}).saturation = 0;
    SpriteRenderer& ruin = Add<SpriteRenderer>({0, -2});
    ruin.sprite = MakeQuarters();
    ruin.dissolvesByRed = true;
    Capture();
    EXPECT_THAT(At(-1, 4), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(1, 4), Shows(Color{1, 0, 1}));
    EXPECT_THAT(At(6, 4), Shows(Color{0.3f, 0.3f, 0.3f}));

    const int whole = CountPixels(kRed);
    // The red quarter is 20 by 20 pixels, so about 400.
    EXPECT_NEAR(whole, 400, 45);
    ruin.color.r = 0.5f;
    Capture();
    // With dissolvesByRed the red channel says how much remains and does not tint: at 0.5 part of
    // the picture is gone and the rest is still pure red. For 400 pixels the bounds are 20 and
    // 360.
    EXPECT_THAT(CountPixels(kRed), testing::AllOf(testing::Gt(whole / 20), testing::Lt(whole * 9 / 10)));
    ruin.color.r = 0;
    Capture();
    EXPECT_EQ(CountPixels(kRed) + CountPixels(kGreen), 0);
}

TEST_F(Render, MasksUseTheSolidPartOfTheirPicture)
{
    AddSquare(kRed, {0, 0}, 8).mask = EMask::Outside;
    AddSquare(kWhite, {0, 0}, 8).mask = EMask::Inside;
    // Added last, yet it decides where the two squares made before it show.
    auto& mask = Add<SpriteRenderer>();
    mask.sprite = MakeQuarters();
    mask.mask = EMask::Write;
    Capture();
    EXPECT_THAT(At(-1, 1), Shows(kWhite));
    // Within the picture's bounds but in its empty quarter, so it counts as outside the mask.
    EXPECT_THAT(At(1, -1), Shows(kRed));
    EXPECT_THAT(At(3, 3), Shows(kRed));

    mask.SetEnabled(false);
    Capture();
    // With no mask written everything is outside: the white square vanishes and the red one is
    // whole.
    EXPECT_THAT(At(-1, 1), Shows(kRed));
}

TEST_F(Render, ClipsNestAndDoNotOutliveADrawableThatThrows)
{
    Add<Overlay>().draw = [](DrawList& a_list) {
        // Nested clips intersect: 10 to 40 and 30 to 90 leave 30 to 40 both ways, the 100 red
        // pixels counted below.
        a_list.PushClip({}, {{10, 10}, {40, 40}});
        a_list.PushClip({}, {{30, 30}, {90, 90}});
        a_list.AddRect({}, {{0, 0}, {160, 120}}, {kRed});
        // Thrown with both clips still pushed. The rectangle already added stays, and the clips
        // have to be gone before the next drawable.
        throw std::runtime_error("broken");
    };
    // These 5 by 4 pixels lie outside both clips, so a clip left over would cut them away.
    Add<Overlay>().draw = [](DrawList& a_list) { a_list.AddRect({}, {{100, 100}, {105, 104}}, {kGreen}); };
    AddSquare(kBlue, {0, 0}, 20).sortingLayer = ESortingLayer::HUD;
    Capture();
    EXPECT_EQ(CountPixels(kRed), 100);
    EXPECT_THAT(Pixel({30, 39}), Shows(kRed));
    EXPECT_EQ(CountPixels(kGreen), 20);
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(Render, MeshesPolygonsAndLines)
{
    const auto sprite = MakeQuarters();
    const MeshPart parts[] = {{sprite, Affine::From({-4, 0}, 0, Vec2(1))},
                              {sprite, Affine::From({4, 0}, 0, Vec2(1)), kWhite, true}};
    auto& unit = Add<MeshRenderer>({0, 3});
    unit.mesh = std::make_shared<Mesh>(parts);
    unit.accent = {0.5f, 1, 1};
    auto& triangle = Add<PolygonRenderer>({-6, -5});
    triangle.points = {{0, 0}, {4, 0}, {0, 4}};
    auto& outline = Add<LineRenderer>({2, -5});
    // The repeated point makes an edge of no length, and so of no direction; the corner there must
    // still be joined.
    outline.points = {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}};
    outline.loops = true;
    outline.startWidth = outline.endWidth = 0.8f;
    outline.SetColor(kGreen);
    Capture();
    EXPECT_THAT(At(-5, 4), Shows(kRed));
    // The last argument of the second part makes it take the accent: red times (0.5, 1, 1) is
    // (0.5, 0, 0).
    EXPECT_THAT(At(3, 4), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(At(-5, -4), Shows(kWhite));
    // Local (3, 3) is past the slanted edge, where x + y = 4.
    EXPECT_THAT(At(-3, -2), Shows(kBlack));
    // On the edge from the last point back to the first, which exists because the line loops.
    EXPECT_THAT(At(2, -3), Shows(kGreen));
    // Local (4.25, -0.25) is off the path but within half the width, 0.4, so the outer corner has
    // to be filled.
    EXPECT_THAT(At(6.25f, -5.25f), Shows(kGreen));
    EXPECT_THAT(At(4, -3), Shows(kBlack));
    // Index 2 asks for a third point where there are two, and the mesh refuses it when built.
    EXPECT_THROW(Mesh({MeshSection{.points = {{}, {}}, .indices = {0, 1, 2}}}), std::invalid_argument);
}

TEST_F(Render, ManyPagesShareADrawCallAndAreLoadedOnceAndFreed)
{
    int loads = 0;
    std::vector<std::unique_ptr<Texture>> pages;
    DrawList list;
    list.Reset(Screen::Size());
    for (int i = 0; i < 10; ++i) {
        pages.push_back(std::make_unique<Texture>(Vec2i(4), [&loads, i] {
            ++loads;
            return Bitmap(Vec2i(4), {static_cast<uint8_t>(i * 25), 0, 0, 255});
        }));
        const Rect place{{i * 10, 0}, {i * 10 + 10, 10}};
        list.AddQuad(pages.back().get(), {}, place, {Vec2(0), Vec2(1)}, {});
        list.AddRect({}, {place.min + Vec2(0, 10), place.max + Vec2(0, 10)},
                     {.color = kGreen, .blend = EBlend::Additive});
    }
    // Neither a new page nor a change of blend starts a call by itself: ten pages, with an
    // additive rectangle after each, fit in two.
    EXPECT_EQ(list.Calls().size(), 2u);
    EXPECT_EQ(loads, 0);

    Capture(); // opens the context
    GraphicsDevice device;
    device.Draw(list, Vec2i(0));
    device.Draw(list, Vec2i(0));
    shot = device.ReadPixels(Screen::Size());
    for (int i = 0; i < 10; ++i)
        EXPECT_THAT(Pixel({i * 10 + 5, 5}), Shows(Color{static_cast<float>(i) * 25 / 255, 0, 0})) << i;
    EXPECT_EQ(CountPixels(kGreen), 1000);
    EXPECT_EQ(loads, 10);

    pages.resize(3);
    // The list holds plain pointers, seven of them to pages just destroyed, so it is emptied
    // before the next draw.
    list.Reset(Screen::Size());
    device.Draw(list, Vec2i(0));
    EXPECT_EQ(device.UploadedTextureCount(), 3u);
}

// Cards of a list: a frame, a label over it and a badge over the label, each from a page of its own, then a masked
// picture, an additive glow across them all and a second list under a clip. Regrouped, they take fewer calls and
// show exactly the same pixels.
TEST_F(Render, RegroupedCallsShowTheSamePixels)
{
    std::vector<std::unique_ptr<Texture>> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(std::make_unique<Texture>(Vec2i(2), [i] {
            Bitmap bitmap(Vec2i(2), {static_cast<uint8_t>(60 * i), 200, static_cast<uint8_t>(255 - 60 * i), 255});
            // The empty texel lets what lies beneath show through.
            bitmap.At(1, 1) = {0, 0, 0, 0};
            return bitmap;
        }));
    }
    const Rect whole{Vec2(0), Vec2(1)};
    const auto drawCards = [&](DrawList& a_list, float a_top, int a_count) {
        for (int card = 0; card < a_count; ++card) {
            // Cards are 18 wide and 19.5 apart, so none touches its neighbour and equal pages can
            // be gathered across cards.
            const Vec2 corner(card * 19.5f, a_top);
            a_list.AddQuad(pages[0].get(), {}, {corner, corner + Vec2(18, 30)}, whole, {});
            a_list.AddQuad(pages[1].get(), {}, {corner + Vec2(2, 4), corner + Vec2(16, 12)}, whole,
                           {.color = {1, 1, 1, 0.6f}});
            a_list.AddRect({}, {corner + Vec2(3, 14), corner + Vec2(9, 18)}, {.color = kRed});
            // Overlaps the label from 10 to 16 across and 8 to 12 up, so it has to stay after it.
            a_list.AddQuad(pages[2].get(), {}, {corner + Vec2(10, 8), corner + Vec2(17, 15)}, whole, {});
        }
    };
    Capture(); // opens the context
    // One page to a call gives the most calls, two split a card's three pages, and eight hold all
    // four.
    for (const int texturesPerCall : {1, 2, 8}) {
        DrawList list;
        list.SetTexturesPerCall(texturesPerCall);
        list.Reset(Screen::Size());
        list.Cover(kBlack);
        drawCards(list, 2, 8);
        list.SetMask(EMask::Write);
        list.AddQuad(pages[3].get(), {}, {{20, 40}, {50, 70}}, whole, {});
        list.SetMask(EMask::Inside);
        list.AddRect({}, {{10, 30}, {60, 80}}, {.color = kBlue});
        list.SetMask(EMask::None);
        list.AddQuad(pages[3].get(), {}, {{0, 20}, {160, 28}}, whole, {.color = kGreen, .blend = EBlend::Additive});
        // Cuts the seventh card, which spans 117 to 135, and leaves the eighth wholly outside.
        list.PushClip({}, {{5, 60}, {120, 100}});
        drawCards(list, 64, 8);
        list.PopClip();
        // These two start at 88 and overlap the second list's cards, which reach 94, so they must
        // stay above them.
        drawCards(list, 88, 2);

        DrawList regrouped = list;
        regrouped.Regroup(0);
        EXPECT_LE(regrouped.Calls().size(), list.Calls().size()) << texturesPerCall;
        if (texturesPerCall == 1) {
            // A plain rectangle needs no page and joins the call before it, so a card takes three
            // calls. The 18 cards make 54; the picture in the mask, the masked rectangle and the
            // glow make 57.
            EXPECT_EQ(list.Calls().size(), 57u);
            EXPECT_EQ(regrouped.Calls().size(), 12u); // four for each list, two for the mask, one for the glow
        }

        GraphicsDevice device;
        device.Draw(list, Vec2i(0));
        const Bitmap expected = device.ReadPixels(Screen::Size());
        device.Draw(regrouped, Vec2i(0));
        const Bitmap shown = device.ReadPixels(Screen::Size());
        int differences = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i)
            differences += shown.pixels[i] != expected.pixels[i] ? 1 : 0;
        EXPECT_EQ(differences, 0) << texturesPerCall;
    }
}

// A call's indices are 16 bits, counted from its first vertex: a frame of more vertices than they reach is drawn in
// windows, and regrouping never joins calls of two windows.
TEST_F(Render, AFrameOfMoreVerticesThanAnIndexReachesIsDrawnWhole)
{
    // All points lie at (200, 200), off the screen, so the fan uses up vertices without touching a
    // pixel. With the first rectangle it takes 4 + max - 6 = max - 2.
    const std::vector<ShapePoint> crowd(DrawCall::kMaxVertices - 6, ShapePoint{.position = Vec2(200)});
    DrawList list;
    list.Reset(Screen::Size());
    list.AddRect({}, {{0, 0}, {10, 10}}, {.color = kRed});
    list.AddFan(nullptr, {}, crowd, {});
    list.AddRect({}, {{20, 0}, {30, 10}}, {.color = kRed});
    list.AddRect({}, {{40, 0}, {50, 10}}, {.color = kGreen});
    const std::vector<ShapePoint> tooMany(DrawCall::kMaxVertices + 1);
    list.AddFan(nullptr, {}, tooMany, {});
    ASSERT_EQ(list.Calls().size(), 2u);
    // The second rectangle would end at max + 2, so a new window begins with it. Two rectangles of
    // four vertices bring the total to max + 6.
    EXPECT_EQ(list.Calls()[1].firstVertex, DrawCall::kMaxVertices - 2);
    EXPECT_EQ(list.Vertices().size(), DrawCall::kMaxVertices + 6) << "a shape that no index can reach is left out";

    DrawList regrouped = list;
    regrouped.Regroup(0);
    EXPECT_EQ(regrouped.Calls().size(), 2u);

    Capture(); // opens the context
    GraphicsDevice device;
    for (const DrawList* drawn : {&list, &regrouped}) {
        device.Draw(*drawn, Vec2i(0));
        shot = device.ReadPixels(Screen::Size());
        EXPECT_EQ(CountPixels(kRed), 200);
        EXPECT_EQ(CountPixels(kGreen), 100);
    }
}

TEST_F(Render, APageLeftUndrawnGivesBackItsMemoryAndIsLoadedAgainWhenDrawn)
{
    int loads = 0;
    const Texture page(Vec2i(4), [&loads] {
        ++loads;
        return Bitmap(Vec2i(4), {0, 0, 255, 255});
    });
    DrawList drawn;
    drawn.Reset(Screen::Size());
    drawn.AddQuad(&page, {}, {{0, 0}, {10, 10}}, {Vec2(0), Vec2(1)}, {});
    DrawList empty;
    empty.Reset(Screen::Size());

    Capture(); // opens the context
    GraphicsDevice device;
    device.Draw(drawn, Vec2i(0));
    for (int frame = 0; frame < 600; ++frame) {
        // 600 steps of 0.015 make 9 seconds; the 1.1 added afterwards passes ten.
        clock.Advance(0.015);
        device.Draw(empty, Vec2i(0));
    }
    EXPECT_EQ(device.UploadedTextureCount(), 1u) << "nine seconds of frames keep it";
    clock.Advance(1.1);
    device.Draw(empty, Vec2i(0));
    EXPECT_EQ(device.UploadedTextureCount(), 0u);

    // Ten seconds of a slow machine's few frames give it back as well, but the first frames after a pause do not.
    device.Draw(drawn, Vec2i(0));
    for (int frame = 0; frame < 100; ++frame) {
        clock.Advance(0.2);
        device.Draw(empty, Vec2i(0));
    }
    EXPECT_EQ(device.UploadedTextureCount(), 0u) << "a slow machine";
    device.Draw(drawn, Vec2i(0));
    // The time passes in one step and the clock then stands still for ten draws, so a long gap
    // alone must not free the page.
    clock.Advance(600);
    for (int frame = 0; frame < 10; ++frame)
        device.Draw(empty, Vec2i(0));
    EXPECT_EQ(device.UploadedTextureCount(), 1u) << "a pause";

    device.Draw(drawn, Vec2i(0));
    shot = device.ReadPixels(Screen::Size());
    EXPECT_THAT(Pixel({5, 5}), Shows(kBlue));
    // One load at first and one after each of the two releases; the pause cost none.
    EXPECT_EQ(loads, 3);
}

// A page that keeps only coverage, as the glyphs' do, draws as a colour page of premultiplied white would, and
// keeps what was painted on it when the device frees it and uploads it again.
TEST_F(Render, ACoveragePageShowsWhiteOfItsAlphaAndKeepsItsPaintingWhenFreed)
{
    Texture coverage(Vec2i(8, 3), Texture::ETexels::Coverage);
    Texture color(Vec2i(8, 3));
    for (Texture* page : {&coverage, &color}) {
        page->Write({1, 0}, Bitmap(Vec2i(3, 3), {255, 255, 255, 255}));
        page->Write({4, 1}, Bitmap(Vec2i(1), {128, 128, 128, 128}));
    }
    // Three texels from column 6 would need a ninth column on a page of eight.
    EXPECT_THROW(coverage.Write({6, 1}, Bitmap(Vec2i(3, 1))), std::out_of_range);
    const auto draw = [&](const Texture& a_page) {
        DrawList list;
        list.Reset(Screen::Size());
        list.Cover(kBlue);
        // Each texel covers ten pixels, with its centre on the centre of one.
        list.AddQuad(&a_page, {}, {{0.5f, 0.5f}, {80.5f, 30.5f}}, {{0, 1}, {1, 0}}, {.color = kGreen});
        return list;
    };
    Capture(); // opens the context
    GraphicsDevice device;
    const auto shoot = [&](const Texture& a_page) {
        device.Draw(draw(a_page), Vec2i(0));
        return device.ReadPixels(Screen::Size());
    };
    const Bitmap fromColor = shoot(color);
    shot = shoot(coverage);
    EXPECT_EQ(shot.pixels, fromColor.pixels);
    // Pixel 25 has its centre at 25.5, and (25.5 - 0.5) / 10 = 2.5 is the middle of texel 2, which
    // is full. Pixel 45 falls on the half-covered texel 4 and 75 on the empty texel 7.
    EXPECT_THAT(Pixel({25, 15}), Shows(kGreen));
    EXPECT_THAT(Pixel({45, 15}), Shows(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(Pixel({75, 15}), Shows(kBlue));

    DrawList empty;
    empty.Reset(Screen::Size());
    for (int frame = 0; frame < 70; ++frame) {
        clock.Advance(0.2);
        device.Draw(empty, Vec2i(0));
    }
    EXPECT_EQ(device.UploadedTextureCount(), 0u);
    // The page has no upload now, so this has to land in the painting it keeps itself. It fills
    // texels 6 and 7 of row 2, which the flipped texture coordinates put at the bottom of the
    // screen.
    coverage.Write({6, 2}, Bitmap(Vec2i(2, 1), {255, 255, 255, 255}));
    shot = shoot(coverage);
    EXPECT_THAT(Pixel({25, 15}), Shows(kGreen));
    EXPECT_THAT(Pixel({45, 15}), Shows(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(Pixel({75, 5}), Shows(kGreen));
    EXPECT_THAT(Pixel({75, 15}), Shows(kBlue));
}

// A bundle's files, counting the reads of each.
struct CountedFiles final : BundleFiles {
    std::string ReadBytes(const std::string& a_file) const override
    {
        // Counted before the lookup, so a request for a missing file counts too before at throws
        // std::out_of_range.
        ++reads[a_file];
        return files.at(a_file);
    }
    Value ReadData(const std::string& a_file) const override { return ParseJson(ReadBytes(a_file)); }

    std::map<std::string, std::string> files;
    mutable std::map<std::string, std::atomic<int>> reads;
};

TEST_F(Render, ABundlePageKeepsNoCopyOfItsFileAndReadsItAgainWhenLoadedAgain)
{
    PackedSprite packed{.pageWidth = 4, .pageHeight = 4, .pixelWidth = 4, .pixelHeight = 4};
    packed.shape.size = Vec2(4);
    auto owned = std::make_unique<CountedFiles>();
    // Ownership moves to Open below, but the object stays where it is, so this reference still
    // reaches its counters.
    CountedFiles& files = *owned;
    files.files["page.png"] = Bitmap(Vec2i(4), {0, 0, 255, 255}).ToPng();
    files.files[kBundleIndexFile] =
        ToJson(std::vector<PackedAsset>{{"Dot", EAssetKind::Sprite, "page.png", ToValue(packed)},
                                        {"Gone", EAssetKind::Sprite, "gone.png", ToValue(packed)}});
    // Creates the counter in advance, so reads of the page raise it without inserting into the
    // map.
    files.reads["page.png"];
    Bundle& bundle = Assets().Open("pages", std::move(owned));
    EXPECT_THROW(bundle.Load<Sprite>("Gone"), std::out_of_range) << "a missing page fails its sprite";

    Capture(); // opens the context
    GraphicsDevice device;
    const std::shared_ptr<Sprite> sprite = bundle.Load<Sprite>("Dot");
    EXPECT_EQ(files.reads["page.png"], 1);
    DrawList drawn;
    drawn.Reset(Screen::Size());
    drawn.AddQuad(sprite->Page().get(), {}, {{0, 0}, {10, 10}}, {Vec2(0), Vec2(1)}, {});
    DrawList empty;
    empty.Reset(Screen::Size());
    device.Draw(drawn, Vec2i(0));
    EXPECT_EQ(files.reads["page.png"], 1) << "the bytes read to check the page are those decoded";

    for (int frame = 0; frame < 70; ++frame) {
        clock.Advance(0.2);
        device.Draw(empty, Vec2i(0));
    }
    ASSERT_EQ(device.UploadedTextureCount(), 0u);
    // The upload is gone and the file's bytes were not kept, so this draw has to read the file a
    // second time.
    device.Draw(drawn, Vec2i(0));
    shot = device.ReadPixels(Screen::Size());
    EXPECT_THAT(Pixel({5, 5}), Shows(kBlue));
    EXPECT_EQ(files.reads["page.png"], 2);
}

TEST_F(Render, ADamagedPageIsReportedOnceAndDrawsNothing)
{
    // A PNG's signature and header take 33 bytes, so 45 keep the size readable but not the whole
    // picture.
    const std::string cutShort = Bitmap(Vec2i(8), {255, 0, 0, 255}).ToPng().substr(0, 45);
    Add<SpriteRenderer>().sprite = std::make_shared<Sprite>(Texture::FromPng(Vec2i(8), cutShort), Vec2i(0), Vec2i(8),
                                                            SpriteShape{.size = Vec2(256)});
    camera.background = kBlue;
    Capture();
    // A second frame shows that the failure is remembered: there is still one error.
    Capture();
    EXPECT_THAT(At(0, 0), Shows(kBlue));
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(Render, AWindowOfExtremeProportionsGetsBars)
{
    camera.background = kRed;
    Capture();
    application.Resize({300, 90});
    Capture();
    EXPECT_EQ(shot.size, Vec2i(300, 90));
    // 300 by 90 is too wide, so the view narrows to 7:3, 210 by 90, between bars of 45 pixels;
    // column 44 is the last of the left one.
    EXPECT_EQ(CountPixels(kRed), 210 * 90);
    EXPECT_THAT(Pixel({44, 5}), Shows(kBlack));

    application.Resize({200, 200});
    Capture();
    // A square is too narrow, so the view becomes 4:3, 200 by 150, with bars of 25 rows; row 24 is
    // the last of the lower one.
    EXPECT_EQ(CountPixels(kRed), 200 * 150);
    EXPECT_THAT(Pixel({5, 24}), Shows(kBlack));
}

} // namespace
} // namespace cb
