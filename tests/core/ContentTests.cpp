/*
 * Opens small bundles held in memory and checks how the loader and the repository find assets in
 * them: by bundle, by path alone, by visual id and for waiting animators. Most of it turns on
 * timing, so the tests step the game between a request and its check.
 */
#include "core/colors/ColorPalette.h"
#include "core/content/AssetLoader.h"
#include "core/content/AssetRepository.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "tests/support/GameTest.h"
#include "tests/support/MemoryBundle.h"

namespace cb {

struct Tumbleweed : Component, Spawnable {};

namespace {

constexpr const char* kData = R"({"type": "ColorPalette"})";

struct ContentTest : GameTest {
    void SetUp() override { StartOffline(); }
};

TEST(AssetLoader, WritesTheSpeedInTheUnitThatSuitsIt)
{
    // The unit is chosen before rounding: 999,999 is below a million, so it stays in kB and
    // 999.999 is then written as 1000.00.
    EXPECT_EQ(AssetLoader::FormatDownloadSpeed(999'999), "(1000.00kB/s)");
    EXPECT_EQ(AssetLoader::FormatDownloadSpeed(1'000'000), "(1.00MB/s)");
}

TEST_F(ContentTest, AnAsynchronousLoadWaitsForItsBundleAndDiesWithItsOwner)
{
    AssetLoader& loader = *core().assetLoader;
    std::string loaded;
    const auto record = [&](std::shared_ptr<ColorPalette> a_asset) { loaded += a_asset->Name(); };
    // All three requests are made before the bundle exists. Only this one may reach the callback:
    // the next names an asset that the bundle lacks, and the owner of the third is destroyed at
    // the end of its block.
    loader.GetAssetFromBundleAsync<ColorPalette>("Dusk", "late", *this, record);
    loader.GetAssetFromBundleAsync<ColorPalette>("Absent", "late", *this, record);
    {
        Object gone;
        loader.GetAssetFromBundleAsync<ColorPalette>("Dusk", "late", gone, record);
    }
    Pass(0.5);
    // A bundle that is not open throws, while an open bundle without the asset gives null, as
    // checked further down.
    EXPECT_THROW(loader.GetAssetFromBundle<ColorPalette>("Dusk", "late"), std::out_of_range);

    OpenMemoryBundle("late", {{"Dusk", kData}});
    Pass(0.2);
    EXPECT_EQ(loaded, "Dusk");
    EXPECT_EQ(loader.GetAssetFromBundle<ColorPalette>("Absent", "late"), nullptr);
    EXPECT_EQ(loader.GetAllAssetFromBundle<ColorPalette>("late").size(), 1);

    // The returned shared_ptr is gone by the end of this statement, so it is the library that
    // keeps the asset alive until ReleaseUnused.
    const std::weak_ptr<Asset> unused = loader.GetAsset<ColorPalette>("Dusk");
    EXPECT_FALSE(unused.expired());
    Assets().ReleaseUnused();
    EXPECT_TRUE(unused.expired());
}

TEST_F(ContentTest, ByPathAloneTheFirstBundleThatHoldsItAnswers)
{
    // Both bundles hold the same paths, and Mesa is a node template in this one but a palette in
    // the other.
    OpenMemoryBundle("early", {{"Dusk", kData}, {"Mesa", R"({"name": "Mesa"})"}});
    OpenMemoryBundle("later", {{"Dusk", kData}, {"Mesa", kData}});
    const AssetLoader& loader = *core().assetLoader;

    EXPECT_EQ(loader.GetAsset<ColorPalette>("Dusk"), loader.GetAssetFromBundle<ColorPalette>("Dusk", "early"));
    EXPECT_NE(loader.GetAsset<ColorPalette>("Dusk"), loader.GetAssetFromBundle<ColorPalette>("Dusk", "later"));
    // Not a palette where it is first found: the later one is not looked for.
    EXPECT_EQ(loader.GetAsset<ColorPalette>("Mesa"), nullptr);
    EXPECT_NE(loader.GetAsset<NodeTemplate>("Mesa"), nullptr);
    EXPECT_EQ(loader.GetAsset<ColorPalette>("Absent"), nullptr);
}

TEST_F(ContentTest, VisualIdsLeadToTheTemplatesThatCarryAnEntity)
{
    Assets().Types().Add<Tumbleweed>();
    // Neither of these can be an entity: Rock is a template without the component, and Data is no
    // template at all.
    std::map<std::string, std::string> assets{{"Rock", R"({"name": "Rock"})"}, {"Data", kData}};
    // Every weed has the same inner name, so an id such as Weed9 can only be told apart by its
    // path in the bundle.
    for (int i = 0; i < 25; ++i)
        assets["Weed" + std::to_string(i)] = R"({"name": "Weed", "Tumbleweed": {}})";
    OpenMemoryBundle("templates/entities", assets);

    AssetRepository& repository = *core().assetRepository;
    repository.Enter();
    EXPECT_FALSE(repository.entitiesLoaded);
    ASSERT_TRUE(StepUntil([&] { return repository.entitiesLoaded; }));

    repository.AddVisualID("Rock");
    repository.AddVisualID("Weed9");
    // Id 0 is Rock, which carries no entity, and id 2 lies past the two that were added.
    EXPECT_FALSE(repository.ContainEntity(0) || repository.ContainEntity(2));
    EXPECT_NE(repository.GetEntityTemplate<Tumbleweed>(repository.GetEntityName(1)), nullptr);
    repository.ClearVisualIDs();
    EXPECT_EQ(repository.GetEntityName(1), "");
}

TEST_F(ContentTest, AnimatorsShareOneLoadOfAController)
{
    struct Animator : Object, MeshAnimatorClient {
        void OnMeshAnimatorControllerLoaded(const std::shared_ptr<Asset>& a_controller) override
        {
            controller = a_controller;
        }
        std::shared_ptr<Asset> controller;
    } first, second, late;
    OpenMemoryBundle("meshanimators", {{"Walk", kData}});

    AssetRepository& repository = *core().assetRepository;
    repository.GetMeshAnimatorController("Walk", &first);
    // This animator is destroyed at the end of the statement, before the load is delivered, so its
    // request must be dropped and not answered.
    repository.GetMeshAnimatorController("Walk", std::make_unique<Animator>().get());
    repository.GetMeshAnimatorController("Walk", &second);
    // Nothing is delivered within the request itself; the answer takes a step of the game.
    EXPECT_EQ(second.controller, nullptr);
    Step(2);
    repository.GetMeshAnimatorController("Walk", &late);
    // No step follows the late request, so a controller that is already loaded has to be handed
    // over at once.
    EXPECT_TRUE(first.controller && first.controller == second.controller && first.controller == late.controller);
}

} // namespace

} // namespace cb
