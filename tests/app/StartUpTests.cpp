/*
 * Launches the game against local harness servers and follows its start from the version check
 * through the manifest and bundles to the terms of use. Faults set on a server through Control
 * make it answer wrongly or late, and its request counts show which hosts the game asked and how
 * often.
 */
#include "core/Root.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedText.h"
#include "core/popups/PopUpPanel.h"
#include "core/startup/LoadingPanel.h"
#include "core/startup/TermsOfUse.h"
#include "engine/assets/BundleManifest.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTest.h"
#include "tools/harness/ServerProcess.h"

namespace cb {
namespace {

struct StartUpTest : GameTest {
    // The address must be in the config before Launch, so the fixture's constructor sets it. Tests
    // that need a second host fill in preprod themselves.
    StartUpTest() { config.prod = {server.Address(), server.Address()}; }

    bool LaunchUpToTheTerms()
    {
        Launch();
        return StepUntil([] { return core().root && core().root->termOfUse->IsRunning(); });
    }

    int64_t Count(const char* a_operation) const { return Count(server, a_operation); }

    static int64_t Count(const harness::ServerProcess& a_server, const char* a_operation)
    {
        return a_server.Control("requests", Value::MakeObject({{"operation", a_operation}}))["count"].AsInteger();
    }

    static void AnswerTooEarly(const harness::ServerProcess& a_server)
    {
        // 425 is the HTTP status Too Early, which the game takes to mean that this version is not
        // live yet.
        a_server.Control("fault", Value::MakeObject({{"operation", "Version"}, {"status", 425}}));
    }

    harness::ServerProcess server;
};

TEST_F(StartUpTest, AVersionThatIsNotLiveYetMovesToThePreProductionHosts)
{
    const harness::ServerProcess preProduction;
    config.preprod = {preProduction.Address(), preProduction.Address()};
    AnswerTooEarly(server);

    ASSERT_TRUE(LaunchUpToTheTerms());
    EXPECT_EQ(core().appEnvironment, Core::EAppEnvironment::PreProd);
    EXPECT_EQ(Count("Version"), 1);
    // No manifest request here shows that the game changed hosts before it asked the first one for
    // content.
    EXPECT_EQ(Count("Manifest"), 0);
}

// Else the two answers would send the game from one host to the other and back for ever.
TEST_F(StartUpTest, AVersionThatIsNotLiveOnEitherHostAsksEachOnceThenSaysSo)
{
    const harness::ServerProcess preProduction;
    config.preprod = {preProduction.Address(), preProduction.Address()};
    AnswerTooEarly(server);
    AnswerTooEarly(preProduction);

    Launch();
    ASSERT_TRUE(StepUntil([] { return core().popupPanel && core().popupPanel->popupContainer->IsActive(); }));
    EXPECT_EQ(core().popupPanel->message->GetKey(), "KEY_GENERIC_NETWORK_ERROR");
    // The extra second gives an unwanted retry time to show up in the counts below.
    Pass(1);
    EXPECT_EQ(Count("Version"), 1);
    EXPECT_EQ(Count(preProduction, "Version"), 1);
    EXPECT_EQ(Count(preProduction, "Manifest"), 0);
}

TEST_F(StartUpTest, ContentWithoutTheSoundBankHasFailed)
{
    HttpClient client;
    const auto answer = harness::SendAndWait(client, {.url = server.Address() + "/AssetBundles/1/Android/Android"});
    BundleManifest manifest = BundleManifest::Parse(Require(answer->Response()).body).value();
    // The real manifest is fetched and loses just its sounds entry, so it still parses and the
    // start can fail only for want of that bundle. The count of 1 proves that there was an entry
    // to remove.
    ASSERT_EQ(std::erase_if(manifest.bundles, [](const auto& a_bundle) { return a_bundle.name == "sounds"; }), 1);
    server.Control("fault",
                   Value::MakeObject({{"operation", "Manifest"}, {"status", 200}, {"body", manifest.Write()}}));

    Launch();
    ASSERT_TRUE(StepUntil([] { return core().popupPanel && core().popupPanel->popupContainer->IsActive(); }));
    EXPECT_EQ(core().popupPanel->message->GetKey(), "KEY_GENERIC_NETWORK_ERROR");
    EXPECT_EQ(core().soundBank, nullptr);
    EXPECT_FALSE(core().root->termOfUse->IsRunning());
}

TEST_F(StartUpTest, TheBarStandsAtNoughtUntilTheManifestCountsTheBundles)
{
    // The delay keeps the manifest on its way while the loading panel is already up and the game
    // is stepped.
    server.Control("fault", Value::MakeObject({{"operation", "Manifest"}, {"delay", 1}}));
    Launch();
    ASSERT_TRUE(StepUntil([] { return core().assetLoader && core().loadingPanel; }));
    Step(10);
    EXPECT_EQ(core().assetLoader->downloadTotal, 0);
    // The total is still zero, so a fill worked out as 0 / 0 would be NaN and fail this
    // comparison.
    EXPECT_EQ(core().loadingPanel->loadingBar->fillAmount, 0);
}

TEST_F(StartUpTest, ADamagedCopyInTheCacheIsFetchedAgain)
{
    ASSERT_TRUE(LaunchUpToTheTerms());
    // Clears the first launch's requests, so that the count at the end belongs to the second
    // launch alone.
    server.Control("forgetRequests");
    const std::filesystem::directory_iterator copies(Storage::Current().folders.cache / "bundles" / "sounds");
    WriteFileAtomically(copies->path(), "damaged");

    ASSERT_TRUE(LaunchUpToTheTerms());
    // Exactly one fetch: the damaged copy is replaced, and the other bundles come from the cache.
    EXPECT_EQ(Count("Bundle"), 1);
}

} // namespace

} // namespace cb
