/*
 * Runs the packer over a content folder and examines both what it reports and what it writes.
 * Tests that expect success go through PackAndOpen, which checks the bundles against the manifest
 * and opens them, and then look at loaded assets or output text. Tests of faults call Pack and
 * match its messages. Sources are rewritten in place and packed again to see what a change
 * affects.
 */
#include "engine/assets/TextAsset.h"
#include "tests/pack/PackFixture.h"

namespace cb::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Packing = PackFixture;

TEST_F(Packing, AssetsReferToEachOtherAcrossBundles)
{
    Write("bundles/graphics/ui/icons/Arrow.svg",
          Picture(R"(width="40" height="20" data-slice="1 2 3 4" data-pivot="0.5 0" data-ppu="10")"));
    Write("builtin/Stone.svg", Picture(R"(viewBox="0 0 8 8")"));
    Write("bundles/scenes/Arrow.yaml", "Signpost: { target: $., picture: Stone }");
    Write("bundles/scenes/Road.yaml", "Signpost: { target: $., picture: Arrow, next: Arrow, label: KEY_GO }");
    Write("texts/road.yaml", "KEY_GO: { en: 'Go {0:N0}', fr: '{0} en route', types: INT }");
    Write("gamedata/rules.yaml", "{ code: 007, word: no, quoted: '3', count: 3, rate: 0.5, label: KEY_GO }");
    PackAndOpen();

    const Signpost& road = Require(Require(library.Load<NodeTemplate>("Road").get()).Root().Get<Signpost>());
    // Width 40 and height 20, each divided by the data-ppu of 10.
    EXPECT_EQ(road.picture->WorldSize(), Vec2(4, 2));
    EXPECT_EQ(road.picture->Shape().border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(road.picture->Shape().pivot, Vec2(0.5, 0));
    EXPECT_EQ(road.next->Root().Name(), "Arrow");
    // The picture reached through the template must be the very object the library hands out, not
    // a second copy.
    EXPECT_EQ(road.next->Root().Get<Signpost>()->picture, library.Load<Sprite>("Stone"));

    const std::string table = Output("gamedata/localization.json");
    EXPECT_EQ(table, R"({"localization":[{"key":"KEY_GO","en_US":"Go {0:N0}","fr_FR":"{0} en route","types":"INT"}]})");
    EXPECT_EQ(library.Load<TextAsset>("Loc")->Text(), table);
    // 007 and no stay text, as does the quoted 3; a bare 3 and 0.5 become numbers.
    EXPECT_EQ(Output("gamedata/rules.json"),
              R"({"code":"007","word":"no","quoted":"3","count":3,"rate":0.5,"label":"KEY_GO"})");
}

// A page kept for one picture keeps the others of its folder, and no more, in memory.
TEST_F(Packing, PicturesShareAPageWithTheirFolderOnlyUnlessTheirBundleSharesPages)
{
    Write("bundles.yaml", "[scenes, graphics/ui, { name: figures, sharedPages: true }]");
    for (const char* file : {"graphics/ui/cards/Bison", "graphics/ui/cards/Mule", "graphics/ui/chests/Chest",
                             "graphics/ui/Coin", "figures/Bison/Bison_Head", "figures/Mule/Mule_Head"})
        Write(fmt::format("bundles/{}.svg", file), Picture(R"(width="8" height="8")"));
    PackAndOpen();

    const auto page = [this](const char* a_name) { return Require(library.Load<Sprite>(a_name).get()).Page(); };
    EXPECT_EQ(page("Bison"), page("Mule"));
    EXPECT_NE(page("Bison"), page("Chest"));
    EXPECT_NE(page("Chest"), page("Coin"));
    EXPECT_EQ(page("Bison_Head"), page("Mule_Head"));

    // The same list without sharedPages gives the two figures separate pages. The old bundles are
    // closed before their new versions are opened under the same names.
    const std::filesystem::path list = Write("bundles.yaml", "[scenes, graphics/ui, figures]");
    library.CloseDownloaded();
    PackAndOpen();
    EXPECT_NE(page("Bison_Head"), page("Mule_Head"));
    Write("bundles.yaml", "[scenes, graphics/ui,\n  { name: figures, sharedPage: true }]");
    EXPECT_THAT(Pack(), Contains(AllOf(testing::StartsWith(list.string() + ":2: "), HasSubstr("sharedPage"))));
}

TEST_F(Packing, EachFaultNamesItsFileAndLine)
{
    const struct {
        std::string file, source, place, complaint;
    } cases[] = {
        {"bundles/scenes/A.yaml", "Signpost:\n  target: $.\n  lable: x", ":3: ", "lable"},
        {"bundles/scenes/A.yaml", "name: A\nSignpost:\n  label: x", ":2: ", "unbound"},
        {"bundles/scenes/A.yaml", "Signpost:\n  target: $Nowhere", ":2: ", "Nowhere"},
        {"bundles/scenes/A.yaml", "Signpost:\n  target: $.\n  picture: Absent", ":3: ", "Absent"},
        {"bundles/scenes/A.yaml", "Signpost:\n  target: $.\n  next: A", ":1: ", "refers to"},
        {"bundles/scenes/A.yaml", "Signpost:\n  target: $.\n  label: KEY_ABSENT", ":3: ", "KEY_ABSENT"},
        {"bundles/scenes/A.yaml", "children:\n  - name: B\n    Lamppost: {}", ":3: ", "Lamppost"},
        {"bundles/scenes/A.yaml", "children:\n  - use: widgets/Absent", ":2: ", "widgets/Absent"},
        {"bundles/scenes/A.yaml", "name: A\nuse: A", ":2: ", "circle"},
        {"bundles/scenes/A.yaml", "name: A\nz: theme.absent", ":2: ", "theme.absent"},
        {"bundles/scenes/A.yaml", "name: A\nname: B", ":2: ", "twice"},
        {"bundles/scenes/A.yaml", "name: A\nz: ]", ":2: ", ""},
        {"bundles/elsewhere/A.yaml", "name: A", ":1: ", "no bundle"},
        {"builtin/A.yaml", "Signpost:\n  target: $.\n  picture: Downloaded", ":3: ", "Downloaded"},
        {"builtin/A.svg", Picture(R"(width="8" height="8")", "<g>"), ":1: ", ""},
        {"builtin/A.sound", "layers:\n  - { synth: sine 440, length: 0.1 }\n  - { synth: hum, length: 1 }",
         ":3: ", "sox"},
        {"texts/a.yaml", "\nKEY_A: { en: One }", ":2: ", "'fr'"},
        {"texts/a.yaml", "\nKEY_A: { en: '{0} {{1}}', fr: '{0} {1}' }", ":2: ", "placeholders"},
        {"texts/a.yaml", "\nKEY_A: { en: '<sprite name=Absent>', fr: '<sprite name=Downloaded>' }", ":2: ", "Absent"},
        {"gamedata/a.yaml", "cards:\n  - label: KEY_ABSENT", ":2: ", "KEY_ABSENT"},
    };
    // Exists so that the builtin case fails for reaching into a downloaded bundle, not for a
    // missing picture, and so that Absent alone is faulted in the sprite case.
    Write("bundles/graphics/ui/Downloaded.svg", Picture(R"(width="8" height="8")"));
    for (const auto& [file, source, place, complaint] : cases) {
        const std::filesystem::path path = Write(file, source);
        // Exactly one message is allowed, so a fault must not set off others. The file is removed
        // afterwards to leave the next case without it.
        EXPECT_THAT(Pack(), ElementsAre(AllOf(testing::StartsWith(path.string() + place), HasSubstr(complaint))))
            << source;
        std::filesystem::remove(path);
    }
    EXPECT_THAT(Pack(), testing::IsEmpty());
}

TEST_F(Packing, SameSourcesGiveSameBytesAndAChangeTouchesOneBundle)
{
    Write("bundles/scenes/Hiss.sound", "layers: [{ synth: whitenoise, length: 0.1 }]");
    Write("bundles/graphics/ui/_Part.svg", Picture(R"(width="8" height="8")", R"(<circle r="4"/>)"));
    Write("bundles/graphics/ui/Whole.svg", Picture(R"(width="8" height="8")", R"(<image href="_Part.svg"/>)"));
    const std::filesystem::path stale = Write("gamedata/old.yaml", "{}");
    PackAndOpen();
    const std::string manifest = Output("bundles/Android");
    const BundleManifest before = Manifest();

    // Without the cache the second run has to make everything again, noise included. The manifest
    // carries the hash of each bundle, so equal text means equal bundles.
    std::filesystem::remove_all(options.cache);
    PackAndOpen();
    EXPECT_EQ(Output("bundles/Android"), manifest);

    // Whole.svg itself is unchanged; the packer has to notice the change in the picture it brings
    // in.
    Write("bundles/graphics/ui/_Part.svg", Picture(R"(width="8" height="8")", R"(<circle r="2"/>)"));
    std::filesystem::remove(stale);
    PackAndOpen();
    EXPECT_EQ(Manifest().bundles.at(0).hash, before.bundles.at(0).hash);
    EXPECT_NE(Manifest().bundles.at(1).hash, before.bundles.at(1).hash);
    EXPECT_FALSE(exists(options.output / "gamedata/old.json"));
}

TEST_F(Packing, ADamagedBundleIsRefusedOrLoadsUnchanged)
{
    Write("bundles/scenes/Note.txt", "north by north-west");
    PackAndOpen();
    const std::string sound = Output("bundles/scenes");
    for (size_t at = 0; at < sound.size(); ++at) {
        // Whatever length it is cut to, a shortened bundle must be refused.
        EXPECT_FALSE(library.Open("scenes", sound.substr(0, at))) << at;

        std::string flipped = sound;
        flipped[at] ^= 0x41;
        // A flipped byte may be refused with null, refused with a DataError on opening or loading,
        // or leave the text as it was. Altered text or another kind of exception fails the test.
        try {
            if (Bundle* bundle = library.Open("scenes", flipped)) {
                EXPECT_EQ(Require(bundle->Load<TextAsset>("Note").get()).Text(), "north by north-west") << at;
            }
        } catch (const DataError&) {
        }
    }
}

} // namespace
} // namespace cb::pack
