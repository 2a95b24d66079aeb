/*
 * Checks loading from bundles that may close midway, the manifest that lists bundles with their
 * hashes, and the cache that stores them on disk. The load test reads from a made-up bundle in
 * memory, while the cache test writes real zip archives to a temporary folder. A bundle is stored
 * under its name and hash, and the bytes are compared with that hash both when stored and when
 * opened.
 */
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
#include <zip.h>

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

// Works through the texts over several frames and fills a_loaded at the very end, so a task that
// is stopped early leaves it empty. Both references must outlive the task.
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
        // The owner dies at the end of this block and takes its unfinished task with it.
        Object owner;
        StartTask(owner, LoadTexts(bundle, orphaned));
    }
    StartTask(survivor, LoadTexts(bundle, interrupted));
    // The survivor's load has begun but is not finished. It still ends, with 30 places in the
    // bundle's order: what was loaded before the closing is there, and the rest is null.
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
    // Writes a manifest with "sounds" and the given name and parses it again. The name under test
    // is the second entry, which also shows that the order is kept.
    const auto readBack = [&](const char* a_name) {
        return BundleManifest::Parse(BundleManifest{{{"sounds", hash}, {a_name, hash}}}.Write());
    };
    EXPECT_EQ(readBack("graphics/ui").value().bundles.at(1).name, "graphics/ui");
    EXPECT_EQ(readBack("graphics/ui").value().bundles.at(1).hash, hash);
    // A name becomes a path in the cache, so steps upwards, absolute paths and empty parts are
    // refused. The last one is refused as a duplicate of the first entry.
    for (const char* name : {"", "..", "../a", "/etc", "a//b", "a/", "a?b", "a#b", "a\\b", "sounds"})
        EXPECT_FALSE(readBack(name)) << name;
    for (const char* text : {"", "[]", "<html>", R"({"bundles":[{"name":"a","hash":"12"}]})"})
        EXPECT_FALSE(BundleManifest::Parse(text)) << text;
}

// A zip archive that holds one file, of that name and text.
std::string ZipOf(const std::filesystem::path& a_folder, const std::string& a_text)
{
    const std::filesystem::path file = a_folder / "written.zip";
    // The file name is reused, and ZIP_CREATE would open the earlier archive, where a second entry
    // called "text" is refused.
    std::filesystem::remove(file);
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    zip_source_t* source = zip_source_buffer(archive, a_text.data(), a_text.size(), 0);
    EXPECT_GE(zip_file_add(archive, "text", source, 0), 0);
    // Closing is what writes the archive. Until then libzip reads from a_text without a copy, so
    // the text has to stay alive.
    EXPECT_EQ(zip_close(archive), 0);
    return ReadFile(file);
}

TEST(BundleCache, ServesOnlyBytesThatHaveTheirHash)
{
    const TemporaryFolder folder;
    BundleCache cache(folder.Path() / "cache");
    const std::string first = ZipOf(folder.Path(), "first");
    const std::string second = ZipOf(folder.Path(), "second");
    const ContentHash firstHash = ContentHash::Of(first);
    const ContentHash secondHash = ContentHash::Of(second);
    const auto textOf = [&](std::string_view a_name, const ContentHash& a_hash) -> std::optional<std::string> {
        const std::unique_ptr<const BundleFiles> files = cache.Open(a_name, a_hash);
        return files ? std::optional(files->ReadBytes("text")) : std::nullopt;
    };

    // The bytes do not match the hash, so nothing is stored, and opening finds nothing either.
    EXPECT_FALSE(cache.Store("graphics/ui", firstHash, "cut short"));
    EXPECT_FALSE(textOf("graphics/ui", firstHash));
    // One name is the beginning of the other, so their folders are nested. Removing old versions
    // of "graphics" must leave "graphics/ui" alone.
    for (const char* name : {"graphics", "graphics/ui"}) {
        EXPECT_TRUE(cache.Store(name, firstHash, first));
        EXPECT_TRUE(cache.Store(name, secondHash, second));
    }

    cache.RemoveOtherVersions("graphics", secondHash);
    EXPECT_FALSE(textOf("graphics", firstHash));
    EXPECT_EQ(textOf("graphics", secondHash), "second");
    EXPECT_EQ(textOf("graphics/ui", firstHash), "first");

    // An open bundle goes on reading what was checked, whatever then takes its file's name.
    const std::filesystem::path stored = folder.Path() / "cache" / "graphics" / secondHash.ToHex();
    const std::unique_ptr<const BundleFiles> opened = cache.Open("graphics", secondHash);
    WriteFileAtomically(stored, first);
    EXPECT_EQ(opened->ReadBytes("text"), "second");
    // Opening compares the hash anew, so the other archive under this name is refused although it
    // was a valid zip.
    EXPECT_FALSE(textOf("graphics", secondHash));

    const std::string notAnArchive = "rotten";
    const ContentHash rottenHash = ContentHash::Of(notAnArchive);
    // Storing checks the hash and not the format. That these bytes are no archive shows when they
    // are opened.
    EXPECT_TRUE(cache.Store("graphics", rottenHash, notAnArchive));
    EXPECT_FALSE(cache.Open("graphics", rottenHash));
}

} // namespace
} // namespace cb
