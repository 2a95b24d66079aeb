// The story map on stories that the development server does not have.
#include "app/Managers.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioObject.h"
#include "core/content/AssetLoader.h"
#include "core/panels/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/cards/Card.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardTile.h"
#include "story/StoryPanel.h"
#include "story/map/RegionObject.h"
#include "story/map/RegionStrip.h"
#include "story/map/RegionsDisplayer.h"
#include "story/map/StepObject.h"
#include "story/map/StepObject_Data.h"
#include "story/overlay/Story_RewardClaimedPopUp.h"
#include "story/overlay/Story_SimpleItem.h"
#include "story/overlay/Story_TollPopUp.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

// Builds a made-up story in memory, feeds it to the story manager and shows it on a map taken from
// the StartMode scene. Open does all of this and may be called several times in one test. After
// each call, map refers to the new displayer and loadsEnded counts only that map's loads.
class StoryMapTest : public GameTest {
protected:
    // Each region has one toll, numbered from 1. The content has templates for the first three.
    // With a difficulty, each region also has a match of that difficulty.
    using StoryEdit = std::function<void(RetrieveGamedataStory_ResponseJson&,
                                         RetrievePlayerStoryProgression_ResponseJson::WorldData&)>;

    // a_currentRegion goes in as the story progression. Region ids start at 0 and the toll of
    // region id has progression id + 1, so a value of 1 means that Region0 is passed and the toll
    // of Region1, with progression 2, is the current step.
    void Open(int a_regionCount, int a_currentRegion, std::optional<int> a_difficulty = {}, StoryEdit a_edit = {})
    {
        // Cleared first, or the wait at the end of a second Open would be met by the count of the
        // one before.
        loadsEnded = 0;
        StartOffline(AddManagers);
        RetrieveGamedataStory_ResponseJson story{.worlds = {{.guid = "World"}}};
        RetrievePlayerStoryProgression_ResponseJson::WorldData progress{.worldGuid = "World",
                                                                        .storyProgression = a_currentRegion};
        for (int id = 0; id < a_regionCount; ++id) {
            const std::string guid = "Region" + std::to_string(id);
            // thune appears twice on purpose: the toll test checks that only its first entry is
            // charged.
            const StepRecord toll{.guid = guid + "_0",
                                  .type = {.type = "toll"},
                                  .position = {0.5f, 0.5f},
                                  .tollCosts = {{"thune", "100"}, {"mojo", "100"}, {"thune", "7"}},
                                  .progression = id + 1};
            story.worlds[0].regions.push_back(guid);
            story.regions.push_back({.guid = guid, .steps = {toll}});
            progress.regions.push_back({guid, {{.status = "unlocked"}}});
            if (a_difficulty) {
                // This is the second step of the region, so its index is 1. The progress entry
                // below uses that index as its id, and from links the step back to the toll at
                // index 0.
                story.regions.back().steps.push_back({.guid = guid + "_1",
                                                      .type = {.type = "match", .value = "Story_1"},
                                                      .position = {0.7f, 0.5f},
                                                      .from = {0},
                                                      .progression = id + 1,
                                                      .difficulty = *a_difficulty});
                progress.regions.back().steps.push_back({.status = "unlocked", .id = 1});
            }
        }
        // Runs when the records are complete but before any manager reads them, so an edit can add
        // steps. The managers already exist here, so it can also fill them, as the card test does.
        if (a_edit)
            a_edit(story, progress);
        // The progress refers to the regions and steps of the story, so the story goes in first.
        core().storyManager->ProcessGameData(story);
        core().storyManager->ProcessProgression({{progress}});

        const auto scene = core().assetLoader->GetAssetFromBundle<NodeTemplate>("StartMode", "scenes");
        map = &Instantiate(Require(scene->Root().GetInChildren<RegionsDisplayer>()));
        map->SetActive(true);
        // Connected before the task starts, so that the end of a quick load is not missed.
        map->onRegionsInitialized.Connect(*this, [this] { ++loadsEnded; });
        map->StartTask(map->UpdateCurrentRegionID());
        ASSERT_TRUE(StepUntil([this] { return loadsEnded > 0; }));
        // Lets the map run on after the first signal, so that a second one would show up in
        // loadsEnded.
        Pass(1);
    }

    std::vector<int> LoadedRegions() const
    {
        // The ids come in the order of the node tree, so a comparison checks the order of the
        // regions as well as which are loaded.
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
    // The current region, 3, has no template. The load must still end, and end once, with regions
    // 1 and 2 in place.
    Open(9, 3);
    EXPECT_EQ(LoadedRegions(), (std::vector{1, 2}));
    EXPECT_EQ(loadsEnded, 1);

    // Here even the neighbours of the current region lack templates, and the map falls back to the
    // three regions that have one.
    Open(9, 7);
    EXPECT_EQ(LoadedRegions(), (std::vector{0, 1, 2}));
}

TEST_F(StoryMapTest, DifficultiesBeyondThePicturesAreClamped)
{
    // One value below the range of pictures and one above it, to try both ends of the clamp.
    for (const int difficulty : {-4, 99}) {
        SCOPED_TRACE(difficulty);
        Open(2, 1, difficulty);
        EXPECT_EQ(LoadedRegions(), (std::vector{0, 1}));
        // The match step carries the difficulty, so finding its node shows that it was built and
        // not dropped.
        EXPECT_TRUE(map->GetNode().Find("Region1_1"));
    }
}

TEST_F(StoryMapTest, TheCameraStartsOnTheCurrentStepOfAnyLoadedRegion)
{
    for (const int current : {0, 1, 2}) {
        SCOPED_TRACE(current);
        Open(3, current);
        // The progression equals the region's id, so the current step is that region's toll, whose
        // node is found by its guid.
        const Node& step = NodeAt("Region" + std::to_string(current) + "_0");
        EXPECT_NEAR(NodeAt("MapCamera").WorldPosition().x, step.WorldPosition().x, 0.5f);
    }
}

TEST_F(StoryMapTest, ScrollingLoadsRegionsWithoutMovingThoseInSight)
{
    Open(4, 3);
    // Measured from the camera and not from the origin: strip and camera may both shift when a
    // region is put in front, as long as the distance between them, and so the picture on screen,
    // stays the same.
    const auto offsetOfSecond = [this] {
        return map->strip->GetRegion(1)->GetNode().Position().x - NodeAt("MapCamera").Position().x;
    };
    const float before = offsetOfSecond();
    map->Scroll(0, true, false);
    // Regions load over several steps, so the list and the offset are read only once the strip has
    // finished.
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
    // The pop-up shows this toll while the payment of the other one arrives. A charge taken from
    // what the pop-up shows would cost 1 thune and leave 149.
    shown.staticData.tollCosts = {{"thune", "1"}};
    Self().UpdatePlayerResources(150, 100);

    StoryPanel::Find()->tollPopUp->Display(shown);
    StoryPanel::Find()->TollPaymentHasSuccessed(paid);
    // 150 - 100 = 50. Charging the second thune entry as well would leave 43, and charging only
    // that entry would leave 143.
    EXPECT_EQ(Self().thune, 50u);
    EXPECT_EQ(Self().mojo, 0u);
    EXPECT_EQ(paid.Status(), StoryStep::EStatus::complete);
    // The toll in the pop-up was not the one paid, so it must stay open for payment.
    EXPECT_EQ(shown.Status(), StoryStep::EStatus::unlocked);
}

// What the interface channel played last.
std::string LastUiSound()
{
    // Takes the first player in the tree that belongs to the ui mixer group. Without one the
    // answer is empty, which matches neither of the sounds that the test expects.
    for (const AudioObject* player : Core::Instance().audioManager->GetNode().GetAllInChildren<AudioObject>()) {
        if (player->audioSrc->group == AudioManager::GetAudioMixerGroup(EAudioType::ui))
            return player->data.name;
    }
    return "";
}

TEST_F(StoryMapTest, APressClicksUnlessItClaimsAReward)
{
    // Only an unlocked reward can be claimed. The same type in another state, and another type in
    // the same state, must both click.
    const struct {
        StoryStep::EType type;
        std::string status;
        bool clicks;
    } cases[] = {
        {StoryStep::EType::reward, "unlocked", false},
        {StoryStep::EType::reward, "locked", true},
        {StoryStep::EType::reward, "complete", true},
        {StoryStep::EType::toll, "unlocked", true},
    };
    for (const auto& [type, status, clicks] : cases) {
        SCOPED_TRACE(status);
        // Open calls the edit before it returns, so capturing the case by reference is fine. The
        // added step follows the toll and has index 1, which is the number passed to GetStepObject
        // below.
        Open(1, 0, {}, [&](auto& a_story, auto& a_progress) {
            a_story.regions[0].steps.push_back({.guid = "Chest",
                                                .type = {.type = type == StoryStep::EType::reward ? "reward" : "toll"},
                                                .position = {0.7f, 0.5f},
                                                .rewards = {{.data = "100", .type = "thune"}},
                                                .from = {0},
                                                .progression = 1});
            a_progress.regions[0].steps.push_back({.status = status, .id = 1});
        });
        core().uiManager->LoadPanel("StoryPanel");
        core().uiManager->DisplayPanel("StoryPanel");
        StepObject& view = *Require(map->strip->GetRegion(0)).GetStepObject(1);
        // Played as a marker: if the press makes no sound of its own, this is still the last one
        // heard. That tells silence from a NormalClick.
        PlayUiSound("CloseClick");
        view.OnClick();
        EXPECT_EQ(LastUiSound(), clicks ? "NormalClick" : "CloseClick");
        // A claim switches the button off, so a second press cannot claim again. Presses that only
        // click leave it on.
        EXPECT_EQ(view.button->IsInteractable(), clicks) << "a claim takes a single press";
    }
}

// The first card reward that the catalogue knows is shown on the step; one that it lacks still takes the pedestal's
// place, but the step is then a plain reward.
TEST_F(StoryMapTest, ACardRewardTakesThePedestalsPlaceAndAnUnknownOneLeavesAPlainReward)
{
    const RewardContent thune{.data = "100", .type = "thune"};
    const RewardContent unknown{.data = "NoSuchCard", .type = "card"};
    const RewardContent bison{.data = "Bison", .type = "card"};
    // The pedestal goes as soon as any card is listed, known or not, while card names the first
    // one found in the catalogue. "unknown card" is therefore the one case with neither a pedestal
    // nor a card.
    const struct {
        const char* name;
        std::vector<RewardContent> rewards;
        bool standsOnPedestal;
        std::string card; // the card shown, when a known one is
    } cases[] = {
        {"thune", {thune}, true, ""},
        {"thune, card", {thune, bison}, false, "Bison"},
        {"unknown card", {unknown}, false, ""},
        {"unknown card, card", {unknown, bison}, false, "Bison"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Open(1, 0, {}, [&](auto& a_story, auto& a_progress) {
            // Added inside the edit because Open starts the managers anew for each case, and the
            // card must be in the catalogue before the map builds the step that shows it.
            auto card = std::make_shared<Card>();
            card->SetData({.name = "Bison", .rarity = ERarity::Epic});
            core().cardManager->AddCard(card);
            a_story.regions[0].steps.push_back({.guid = "Chest",
                                                .type = {.type = "reward"},
                                                .position = {0.7f, 0.5f},
                                                .rewards = test.rewards,
                                                .from = {0},
                                                .progression = 1});
            // Locked, so that the press further down opens the preview of the rewards instead of
            // claiming them.
            a_progress.regions[0].steps.push_back({.status = "locked", .id = 1});
        });
        core().uiManager->LoadPanel("StoryPanel");
        core().uiManager->DisplayPanel("StoryPanel");
        StepObject& view = *Require(map->strip->GetRegion(0)).GetStepObject(1);
        // Not the same as standing on the pedestal: an unknown card leaves the pedestal but still
        // counts as plain.
        const bool isPlain = test.card.empty();
        EXPECT_EQ(view.pedestal->IsActive(), test.standsOnPedestal);
        EXPECT_EQ(view.cardDisplayer->GetNode().IsActive(), !test.standsOnPedestal);
        // A displayer without data counts as an empty name, which is what the plain cases expect.
        EXPECT_EQ(view.cardDisplayer->cardData ? view.cardDisplayer->cardData->name : "", test.card);
        EXPECT_EQ(view.rewardFx->IsActive(), isPlain);
        EXPECT_EQ(view.cardFx->IsActive(), !isPlain);
        if (isPlain) {
            EXPECT_EQ(view.typeImage->sprite, view.storyButtonData->rewardBtnSprites[0]);
            view.OnClick();
            EXPECT_TRUE(StoryPanel::Find()->rewardClaimedPopUp->GetNode().IsActive());
        }
    }
}

// What a row of the reward preview is, what it shows (a picture, an avatar asset or a card) and its last text.
struct PreviewRow {
    std::string kind;
    std::string shows;
    std::string text;

    // Lets a test compare whole lists of rows at once. The stream operator below makes a failed
    // comparison print them in readable form.
    bool operator==(const PreviewRow&) const = default;
    friend std::ostream& operator<<(std::ostream& a_out, const PreviewRow& a_row)
    {
        return a_out << a_row.kind << " " << a_row.shows << " \"" << a_row.text << "\"";
    }
};

// Shows reward lists in the pop-up of the story panel and reads the rows back from its node tree.
// SetUp fills the catalogues with one card, one chest and one booster, so any other name in a
// reward is unknown to the game.
class RewardPreviewTest : public StoryMapTest {
protected:
    void SetUp() override
    {
        // Comes first because it creates the managers that the lines below fill.
        Open(1, 0);
        core().uiManager->LoadPanel("StoryPanel");
        core().uiManager->DisplayPanel("StoryPanel");
        auto bison = std::make_shared<Card>();
        bison->SetData({.name = "Bison", .rarity = ERarity::Epic});
        core().cardManager->AddCard(bison);
        core().chestManager->SetData({.chests = {{.name = "Iron", .label = "KEY_CHEST_IRON"}}});
        core().inventoryManager->CreateItem("Barrage")->SetStaticData(
            {.name = "Barrage", .label = "KEY_BOOSTER_BARRAGE", .icon = "Booster_Barrage"});
    }

    static Story_RewardClaimedPopUp& Popup() { return *StoryPanel::Find()->rewardClaimedPopUp; }

    std::vector<PreviewRow> Preview(const std::vector<RewardContent>& a_rewards)
    {
        // The same pop-up is used for call after call, so rows left over from an earlier list
        // would spoil the next comparison.
        Popup().Display(a_rewards);
        Pass(1);
        std::vector<PreviewRow> rows;
        for (const auto& node : Popup().itemContent->Children()) {
            // Nodes may stay under itemContent while hidden. Only those in sight count as rows.
            if (node->IsActiveInTree())
                rows.push_back(RowOf(*node));
        }
        return rows;
    }

    // Get looks at the row's own node, GetInChildren also below it. The row's own component is
    // asked first, and a card found somewhere below decides only when none of those is there.
    static PreviewRow RowOf(const Node& a_row)
    {
        const std::vector<Text*> texts = a_row.GetAllInChildren<Text>();
        // Last in tree order. Markup is stripped, so the expected texts are plain.
        const std::string lastText = texts.empty() ? "" : PlainText(texts.back()->GetText());
        const CardDisplayer* card = a_row.GetInChildren<CardDisplayer>();
        if (const auto* item = a_row.Get<Story_SimpleItem>())
            return {"simple", item->image->sprite ? item->image->sprite->Name() : "", PlainText(item->text->GetText())};
        if (const auto* frame = a_row.Get<AvatarFrameItem>())
            return {"frame", frame->data ? frame->data->Name() : "", lastText};
        if (const auto* portrait = a_row.Get<AvatarPortraitItem>())
            return {"portrait", portrait->data ? portrait->data->Name() : "", lastText};
        if (const auto* tile = a_row.Get<RewardTile>()) {
            const RewardPicture& picture = *tile->picture;
            // An active chest takes the place of the icon, so the icon's sprite is read only when
            // no chest is shown.
            const bool isChest = picture.chestObject->GetNode().IsActive();
            const auto& icon = picture.iconImage->sprite;
            return {"tile", isChest ? "chest" : (icon ? icon->Name() : ""), lastText};
        }
        // The displayer may be present but hidden, so being found is not enough to make the row a
        // card.
        if (card && card->GetNode().IsActiveInTree())
            return {"card", card->cardData->name, lastText};
        return {"other", "", lastText};
    }
};

TEST_F(RewardPreviewTest, EachKindOfRewardHasARowOfItsOwn)
{
    // An empty list of rows means that the reward is left out of the preview without an error, as
    // with xp or a booster that the inventory lacks.
    const struct {
        RewardContent reward;
        std::vector<PreviewRow> rows;
    } cases[] = {
        {{.data = "100", .type = "thune"}, {{"simple", "Pile_Thune_1", "100"}}},
        // The lower end of a range picks the picture.
        {{.data = "100-2000", .type = "thune"}, {{"simple", "Pile_Thune_1", "100-2000"}}},
        {{.data = "300", .type = "mojo"}, {{"simple", "Pile_Mojo_3", "300"}}},
        {{.data = "2", .type = "booster_Barrage"}, {{"simple", "Booster_Barrage", "2 Barrage"}}},
        {{.data = "2", .type = "booster_Unheard"}, {}},
        {{.data = "Frame_Brass", .type = "frame"}, {{"frame", "Frame_Brass", "Frame"}}},
        {{.data = "Portrait_Bison", .type = "portrait"}, {{"portrait", "Portrait_Bison", "Portrait"}}},
        {{.data = "Bison", .type = "card"}, {{"card", "Bison", "New"}}},
        {{.data = "5", .type = "cardpiece_Bison"}, {{"simple", "CardPiece_Epic", "x5"}}},
        // A single rarity guarantee wins over the card's own rarity.
        {{.data = "5", .type = "cardpiece_Bison", .guarantees = {{"rarity", "legendary"}}},
         {{"simple", "CardPiece_Legendary", "x5"}}},
        {{.data = "5", .type = "cardpiece", .guarantees = {{"rarity", "rare"}}}, {{"simple", "CardPiece_Rare", "x5"}}},
        {{.data = "40", .type = "xp"}, {}},
        // Neither has a picture by amount, so they keep the look of the other reward screens.
        {{.data = "Iron", .type = "chest"}, {{"tile", "chest", "Iron Chest"}}},
        {{.data = "2", .type = "life"}, {{"tile", "Pile_Life", "2"}}},
    };
    for (const auto& [reward, rows] : cases) {
        SCOPED_TRACE(reward.type + " " + reward.data);
        EXPECT_EQ(Preview({reward}), rows);
        // Full scale shows that the pop-up has opened, which it must do even when the reward gives
        // no row.
        EXPECT_FLOAT_EQ(Popup().GetNode().Scale().x, 1);
    }
}

TEST_F(RewardPreviewTest, PiecesOfNoCardAndNoRarityStopThePreview)
{
    std::string errors;
    // The sink writes into errors, so errors is declared first and outlives it. The sink must also
    // exist before Preview runs, or the message would be missed.
    const LogSink sink([&](const LogEntry& a_entry) { errors.append(a_entry.message); });
    // The faulty reward stands between two good ones: the thune before it keeps its row, while the
    // mojo after it never gets one.
    const std::vector<PreviewRow> rows =
        Preview({{.data = "100", .type = "thune"}, {.data = "5", .type = "cardpiece"}, {.data = "30", .type = "mojo"}});
    EXPECT_EQ(rows, (std::vector<PreviewRow>{{"simple", "Pile_Thune_1", "100"}}));
    EXPECT_THAT(errors, testing::HasSubstr("CardPiece Reward haven't guarantees or cardName"));
    // At scale 0 the pop-up stays out of sight, although its first row was already built.
    EXPECT_FLOAT_EQ(Popup().GetNode().Scale().x, 0);
}

} // namespace
} // namespace cb
