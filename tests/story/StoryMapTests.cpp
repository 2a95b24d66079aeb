// The story map on stories that the development server does not have.
#include "app/Managers.h"
#include "core/content/AssetLoader.h"
#include "core/panels/UIManager.h"
#include "engine/scene/NodeTemplate.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"
#include "story/StoryPanel.h"
#include "story/map/RegionObject.h"
#include "story/map/RegionStrip.h"
#include "story/map/RegionsDisplayer.h"
#include "story/map/StepObject.h"
#include "story/overlay/Story_TollPopUp.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

class StoryMapTest : public GameTest {
protected:
    // Each region has one toll, numbered from 1. The content has templates for the first three.
    // With a difficulty, each region also has a match of that difficulty.
    void Open(int a_regionCount, int a_currentRegion, std::optional<int> a_difficulty = {})
    {
        loadsEnded = 0;
        StartOffline(AddManagers);
        RetrieveGamedataStory_ResponseJson story{.worlds = {{.guid = "World"}}};
        RetrievePlayerStoryProgression_ResponseJson::WorldData progress{.worldGuid = "World",
                                                                        .storyProgression = a_currentRegion};
        for (int id = 0; id < a_regionCount; ++id) {
            const std::string guid = "Region" + std::to_string(id);
            const StepRecord toll{.guid = guid + "_0",
                                  .type = {.type = "toll"},
                                  .position = {0.5f, 0.5f},
                                  .tollCosts = {{"thune", "100"}, {"mojo", "100"}, {"thune", "7"}},
                                  .progression = id + 1};
            story.worlds[0].regions.push_back(guid);
            story.regions.push_back({.guid = guid, .steps = {toll}});
            progress.regions.push_back({guid, {{.status = "unlocked"}}});
            if (a_difficulty) {
                story.regions.back().steps.push_back({.guid = guid + "_1",
                                                      .type = {.type = "match", .value = "Story_1"},
                                                      .position = {0.7f, 0.5f},
                                                      .from = {0},
                                                      .progression = id + 1,
                                                      .difficulty = *a_difficulty});
                progress.regions.back().steps.push_back({.status = "unlocked", .id = 1});
            }
        }
        core().storyManager->ProcessGameData(story);
        core().storyManager->ProcessProgression({{progress}});

        const auto scene = core().assetLoader->GetAssetFromBundle<NodeTemplate>("StartMode", "scenes");
        map = &Instantiate(Require(scene->Root().GetInChildren<RegionsDisplayer>()));
        map->SetActive(true);
        map->onRegionsInitialized.Connect(*this, [this] { ++loadsEnded; });
        map->StartTask(map->UpdateCurrentRegionID());
        ASSERT_TRUE(StepUntil([this] { return loadsEnded > 0; }));
        Pass(1);
    }

    std::vector<int> LoadedRegions() const
    {
        std::vector<int> ids;
        for (const RegionObject* region : map->GetNode().GetAllInChildren<RegionObject>())
            ids.push_back(region->regionID);
        return ids;
    }

    Ref<RegionsDisplayer> map;
    int loadsEnded = 0;
};

TEST_F(StoryMapTest, LoadingEndsOnceWhenTemplatesAreMissing)
{
    Open(9, 3);
    EXPECT_EQ(LoadedRegions(), (std::vector{1, 2}));
    EXPECT_EQ(loadsEnded, 1);

    Open(9, 7);
    EXPECT_EQ(LoadedRegions(), (std::vector{0, 1, 2}));
}

TEST_F(StoryMapTest, DifficultiesBeyondThePicturesAreClamped)
{
    for (const int difficulty : {-4, 99}) {
        SCOPED_TRACE(difficulty);
        Open(2, 1, difficulty);
        EXPECT_EQ(LoadedRegions(), (std::vector{0, 1}));
        EXPECT_TRUE(map->GetNode().Find("Region1_1"));
    }
}

TEST_F(StoryMapTest, TheCameraStartsOnTheCurrentStepOfAnyLoadedRegion)
{
    for (const int current : {0, 1, 2}) {
        SCOPED_TRACE(current);
        Open(3, current);
        const Node& step = NodeAt("Region" + std::to_string(current) + "_0");
        EXPECT_NEAR(NodeAt("MapCamera").WorldPosition().x, step.WorldPosition().x, 0.5f);
    }
}

TEST_F(StoryMapTest, ScrollingLoadsRegionsWithoutMovingThoseInSight)
{
    Open(4, 3);
    const auto offsetOfSecond = [this] {
        return map->strip->GetRegion(1)->GetNode().Position().x - NodeAt("MapCamera").Position().x;
    };
    const float before = offsetOfSecond();
    map->Scroll(0, true, false);
    ASSERT_TRUE(StepUntil([this] { return !map->strip->IsLoading(); }));
    EXPECT_EQ(LoadedRegions(), (std::vector{0, 1, 2}));
    EXPECT_FLOAT_EQ(offsetOfSecond(), before);
}

TEST_F(StoryMapTest, APaidTollChargesItsOwnCostsOnceForEachCurrency)
{
    Open(2, 0);
    core().uiManager->LoadPanel("StoryPanel");
    core().uiManager->DisplayPanel("StoryPanel");
    StoryStep& paid = *core().storyManager->GetStep("Region0", "Region0_0");
    StoryStep& shown = *core().storyManager->GetStep("Region1", "Region1_0");
    shown.staticData.tollCosts = {{"thune", "1"}};
    Self().UpdatePlayerResources(150, 100);

    StoryPanel::Find()->tollPopUp->Display(shown);
    StoryPanel::Find()->TollPaymentHasSuccessed(paid);
    EXPECT_EQ(Self().thune, 50u);
    EXPECT_EQ(Self().mojo, 0u);
    EXPECT_EQ(paid.Status(), StoryStep::EStatus::complete);
    EXPECT_EQ(shown.Status(), StoryStep::EStatus::unlocked);
}

} // namespace
} // namespace cb
