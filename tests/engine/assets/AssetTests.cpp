#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetLoad.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

// Thirty texts, each of which is its own name.
class NumberedTexts : public BundleFiles {
public:
    std::string ReadBytes(const std::string& a_file) const override { return a_file; }

    Value ReadData(const std::string&) const override
    {
        std::vector<PackedAsset> index;
        for (int number = 0; number < 30; ++number)
            index.push_back({std::to_string(number), EAssetKind::Text, std::to_string(number)});
        return ToValue(index);
    }
};

Task LoadTexts(Bundle& a_bundle, std::vector<std::shared_ptr<Asset>>& a_loaded)
{
    AssetLoad load(a_bundle, a_bundle.NamesOf(typeid(TextAsset)), typeid(TextAsset));
    while (!load.Advance())
        co_await NextFrame();
    a_loaded = load.Loaded();
}

TEST(AssetLoad, OutlivesItsOwnerAndItsBundle)
{
    ManualClock clock;
    Stage stage(clock);
    Bundle& bundle = Assets().Open("texts", std::make_unique<NumberedTexts>());
    std::vector<std::shared_ptr<Asset>> orphaned;
    std::vector<std::shared_ptr<Asset>> interrupted;
    Object survivor;
    {
        Object owner;
        StartTask(owner, LoadTexts(bundle, orphaned));
    }
    StartTask(survivor, LoadTexts(bundle, interrupted));
    Assets().CloseDownloaded();
    for (int frame = 0; frame < 5; ++frame)
        stage.Step();

    EXPECT_TRUE(orphaned.empty());
    ASSERT_EQ(interrupted.size(), 30u);
    EXPECT_EQ(dynamic_cast<TextAsset&>(*interrupted.at(3)).Text(), "3");
    EXPECT_EQ(interrupted.back(), nullptr);
}

TEST(BundleManifest, KeepsItsOrderAndRefusesWhatCouldLeaveTheCache)
{
    const ContentHash hash = ContentHash::Of("bytes");
    const auto readBack = [&](const char* a_name) {
        return BundleManifest::Parse(BundleManifest{{{"sounds", hash}, {a_name, hash}}}.Write());
    };
    EXPECT_EQ(readBack("graphics/ui").value().bundles.at(1).name, "graphics/ui");
    EXPECT_EQ(readBack("graphics/ui").value().bundles.at(1).hash, hash);
    for (const char* name : {"", "..", "../a", "/etc", "a//b", "a/", "a?b", "a#b", "a\\b", "sounds"})
        EXPECT_FALSE(readBack(name)) << name;
    for (const char* text : {"", "[]", "<html>", R"({"bundles":[{"name":"a","hash":"12"}]})"})
        EXPECT_FALSE(BundleManifest::Parse(text)) << text;
}

TEST(BundleCache, ServesOnlyBytesThatHaveTheirHash)
{
    const TemporaryFolder folder;
    BundleCache cache(folder.Path());
    const ContentHash first = ContentHash::Of("first");
    const ContentHash second = ContentHash::Of("second");

    EXPECT_FALSE(cache.Store("graphics/ui", first, "cut short"));
    EXPECT_FALSE(cache.Read("graphics/ui", first));
    for (const char* name : {"graphics", "graphics/ui"}) {
        EXPECT_TRUE(cache.Store(name, first, "first"));
        EXPECT_TRUE(cache.Store(name, second, "second"));
    }

    cache.RemoveOtherVersions("graphics", second);
    EXPECT_FALSE(cache.Read("graphics", first));
    EXPECT_EQ(cache.Read("graphics", second), "second");
    EXPECT_EQ(cache.Read("graphics/ui", first), "first");

    WriteFileAtomically(folder.Path() / "graphics" / second.ToHex(), "rotten");
    EXPECT_FALSE(cache.Read("graphics", second));
}

} // namespace
} // namespace cb
