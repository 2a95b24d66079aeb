/*
 * Feeds the rig, atlas and sound bakers small sources written to a temporary folder and checks the
 * results against numbers worked out beforehand: joint transforms, page pixels and pitches. Write
 * returns the path that the baker or loader then reads, and nothing is packed into bundles.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "tests/pack/PackFixture.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/pictures/Atlas.h"
#include "tools/pack/rigs/Rig.h"
#include "tools/pack/sounds/SoundRecipe.h"

#include <sndfile.hh>

namespace cb::pack {
namespace {

using Baking = PackFixture;

TEST_F(Baking, ARigsPartsTurnAboutTheirJointsAndCarryTheirChildren)
{
    Write("_motions/Bow.motion", "{ length: 1, hit: 0.25, tracks: { Body: { angle: [0, 180] }, Tail: { x: [9] } } }");
    // The doubled braces come out of fmt::format as single ones; the lone pair takes Body's
    // parent.
    const auto bake = [this](std::string_view a_parentOfBody) {
        return BakeRig(Write("Figure/Figure.rig", fmt::format(R"(
            parts:
              - {{ name: Head, sprite: Head, parent: Body, pivot: [0, 128] }}
              - {{ name: Body, sprite: Body, parent: {}, pivot: [0, 64] }}
            muzzle: {{ part: Head, at: [64, 128] }}
            motions: {{ attack: Bow }}
            blow: {{ effect: {{ entityNames: [Flash] }} }})",
                                                              a_parentOfBody)));
    };

    const Value clip = bake("Root")["meshAnimatorData"].AsArray().at(0)["clips"].AsArray().at(0);
    const auto halfway = [](const Value& a_frames) { return FromValue<std::vector<float>>(a_frames.AsArray().at(15)); };
    // Frame 15 lies half way, with Body at 90 degrees. A part takes six numbers, two axes and then
    // its place, with 64 picture units to one. Body, listed second, stays at its joint (0, 1).
    // Head's joint lies (0, 1) beyond it, which turns to (-1, 0) and lands at (-1, 1).
    EXPECT_THAT(halfway(clip["poses"]), testing::ElementsAre(0, 1, -1, 0, -1, 1, 0, 1, -1, 0, 0, 1));
    // The muzzle is (1, 0) from Head's joint, which turns to (0, 1) and so ends at (-1, 2).
    EXPECT_THAT(halfway(clip["additionalFXInfos"].AsArray().at(0)["positions"]), testing::ElementsAre(-1, 2));
    EXPECT_EQ(clip["events"].AsArray().at(0)["callAt"].AsReal(), 0.25);

    // Head already hangs from Body, so this closes a circle; the next parent does not exist.
    EXPECT_THROW(bake("Head"), DataError);
    EXPECT_THROW(bake("Nobody"), DataError);
}

TEST_F(Baking, APictureBringsInOthersWithTheirOwnPaint)
{
    // Both files name their gradient paint. A reference has to be resolved in the file that holds
    // it, or the borrowed shapes would come out blue.
    Write("parts/Part.svg", Picture(R"(width="2" height="2")", R"svg(
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect id="block" width="2" height="2" fill="url(#paint)"/>)svg"));
    const std::vector pictures{
        Svg::Load(Write("icons/Whole.svg", Picture(R"(width="12" height="4")", R"svg(
            <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
            <rect width="12" height="4" fill="url(#paint)"/>
            <image href="../parts/Part.svg" width="4" height="4"/>
            <use href="../parts/Part.svg#block" x="8"/>)svg"))),
        Svg::Load(Write("Backdrop.svg", Picture(R"(width="1600" height="720" data-density="1")"))),
    };

    const std::vector<AtlasPage> pages = LayOutAtlas(pictures);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size, Vec2i(1600, 720));

    const Bitmap page = Bitmap::FromPng(pages[1].RenderPng());
    const Vec2i at = pages[1].placements.at(0).at;
    const Rgba red{255, 0, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    // Two pixels go to a unit here: the image, enlarged from 2 to 4 units, covers pixels 0 to 7,
    // and the block used at x 8 covers 16 to 19 across and 0 to 3 down.
    EXPECT_EQ(page.At(at.x + 7, at.y + 7), red);
    EXPECT_EQ(page.At(at.x + 8, at.y + 7), blue);
    EXPECT_EQ(page.At(at.x + 17, at.y + 1), red);
    EXPECT_EQ(page.At(at.x + 17, at.y + 5), blue);
    EXPECT_EQ(page.At(at.x - 4, at.y - 4), red) << "the edge is repeated into the padding";
}

// A tall rail among small pieces, as a screen's frame has: laid out wide, the page would be mostly empty, and the
// device holds every pixel of it.
TEST_F(Baking, AFolderOfManyShapesTakesAPageLittleLargerThanItsPictures)
{
    std::vector<Svg> pictures{
        Svg::Load(Write("hud/Rail.svg", Picture(R"(width="252" height="1080" data-density="1")")))};
    for (int i = 0; i < 12; ++i) {
        const Vec2i size(40 + 17 * i, 30 + 11 * (i % 5));
        pictures.push_back(
            Svg::Load(Write(fmt::format("hud/Piece{}.svg", i),
                            Picture(fmt::format(R"(width="{}" height="{}" data-density="1")", size.x, size.y)))));
    }
    const std::vector<AtlasPage> pages = LayOutAtlas(pictures);
    ASSERT_EQ(pages.size(), 1u);
    const AtlasPage& page = pages[0];
    ASSERT_EQ(page.placements.size(), pictures.size());
    int64_t used = 0;
    std::vector<Rect> taken;
    for (const auto& [picture, at] : page.placements) {
        // A placement gives the picture's corner inside its padding, so the area it claims begins
        // kPadding earlier and is larger by twice that.
        const Vec2i padded = picture->PixelSize() + 2 * Texture::kPadding;
        used += int64_t{padded.x} * padded.y;
        const Rect place{Vec2(at - Texture::kPadding), Vec2(at - Texture::kPadding + padded)};
        EXPECT_GE(place.min.x, 0);
        EXPECT_GE(place.min.y, 0);
        EXPECT_LE(place.max.x, page.size.x);
        EXPECT_LE(place.max.y, page.size.y);
        for (const Rect& other : taken)
            EXPECT_FALSE(place.min.x < other.max.x && other.min.x < place.max.x && place.min.y < other.max.y &&
                         other.min.y < place.max.y);
        taken.push_back(place);
    }
    EXPECT_LT(int64_t{page.size.x} * page.size.y, used * 13 / 10) << page.size.x << "x" << page.size.y;
}

TEST_F(Baking, NotesSoundAtTheirPitchAndALoopFoldsItsTail)
{
    // At 120 beats a minute the four beats last two seconds. A4 falls on beat 2, and A3 starts on
    // beat 3 for two beats; its second half runs past the end and folds onto beat 0. Transposing
    // by 12 doubles 440 and 220 Hz.
    const std::string ogg = BakeSound(LoadYaml(Write("Tune.sound", R"(
tempo: 120
length: 4
loop: true
layers:
  - synth: sine {hz}
    notes: "- - A4 | A3:2"
    transpose: 12)")));
    SndfileHandle file(Write("Tune.ogg", ogg).string());
    std::vector<float> samples(file.frames());
    file.read(samples.data(), file.frames());
    ASSERT_EQ(std::ssize(samples), 2 * file.samplerate());

    const auto hertzOfBeat = [&](int a_beat) {
        const int length = file.samplerate() / 2;
        int rises = 0;
        // Counts rises through 0.1 rather than zero, so that faint noise in a silent beat is not
        // taken for a tone. Half a second holds half the cycles, hence the doubling.
        for (int at = a_beat * length + 1; at < (a_beat + 1) * length; ++at)
            rises += samples[at - 1] < 0.1f && samples[at] >= 0.1f;
        return rises * 2;
    };
    EXPECT_NEAR(hertzOfBeat(0), 440, 20);
    EXPECT_NEAR(hertzOfBeat(1), 0, 20);
    EXPECT_NEAR(hertzOfBeat(2), 880, 20);
    EXPECT_NEAR(hertzOfBeat(3), 440, 20);
}

} // namespace
} // namespace cb::pack
