#include "app/Managers.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/TrackRecords.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "screens/collection/chests/ChestContents.h"
#include "screens/collection/chests/RewardDetailPanel.h"
#include "screens/collection/chests/SlottableChest.h"
#include "screens/collection/chests/SlottableChestGroup.h"
#include "screens/collection/timeline/TimelineItemUI.h"
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"
#include "screens/shared/currency/RewardAnimationPanel.h"
#include "screens/shared/notices/DivisionPanel.h"
#include "screens/shared/notices/LeagueProgression.h"
#include "screens/shared/reveal/RewardPanel.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using Gain = JsonGains::Gain;
using testing::ElementsAre;

Gain Pieces(const std::string& a_card, int a_count)
{
    return {"cardPiece", ToJson(CardPieceGain{a_card, a_count})};
}

class RewardTest : public GameTest {
protected:
    void SetUp() override
    {
        StartOffline(AddManagers);
        Self().SetCredentials("me", "secret");
        Self().UpdatePlayerResources(1000, 0);
    }

    template <class T = UIPanel>
    T& Load(std::string_view a_name)
    {
        core().uiManager->LoadPanel(a_name);
        return Require(core().uiManager->GetPanel<T>(a_name));
    }

    UIPanel& Show(std::string_view a_name)
    {
        UIPanel& panel = Load(a_name);
        core().uiManager->DisplayPanel(&panel);
        Step();
        return panel;
    }

    static TempStorage& storage() { return *core().tempStorage; }
};

TEST_F(RewardTest, QueueMergesPiecesAndPutsChestsFirst)
{
    const Gain chest{"chest",
                     ToJson(ChestGain{"Brass", {Pieces("A", 5), Pieces("B", 3), Pieces("A", 2), Pieces("B", 1)}})};
    RevealQueue queue;
    queue.Add({{"thune", "10"}, {"level", "2"}, chest, {"mojo", "1"}}, EGainOrigin::RewardCalendar, "");

    std::vector<std::string> turns;
    while (const auto turn = queue.Take())
        turns.push_back(Format("{0} {1} +{2}", turn->animName, turn->reward.value, turn->leftInGroup));
    EXPECT_THAT(turns, ElementsAre("Brass " + Pieces("A", 7).value + " +1", "Brass " + Pieces("B", 4).value + " +0",
                                   "gift 10 +1", "gift 1 +0"));
}

TEST_F(RewardTest, RevealClosesWithNothingToShowAndKeepsWhatIsLeftForTheNextShowing)
{
    auto& panel = Load<RewardPanel>("RewardPanel");
    int endings = 0;
    panel.onRewardAnimationEnd.Connect(*this, [&] { ++endings; });
    GameUtility::AddNewGains({{"level", "2"}}, EGainOrigin::LevelUp);
    GameUtility::DisplayGainNotification();
    Pass(1.1);
    EXPECT_FALSE(panel.isDisplay);

    const JsonGains payload{{{"thune", "10"}, {"thune", "20"}}, "shop"};
    GameUtility::TreatGains(payload);
    GameUtility::AddNewGains(payload.gains, EGainOrigin::Shop);
    GameUtility::DisplayGainNotification();
    panel.OnClickNext();
    Pass(4);
    EXPECT_EQ(storage().thuneToNotify.GetTotal(), 20) << "the tap came too early to count";
    panel.HideSelf();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(storage().thuneToNotify.GetTotal(), 20) << "the reward still queued is yet to be shown";

    // The next showing starts with it.
    GameUtility::AddNewGains({{"mojo", "5"}}, EGainOrigin::Match);
    GameUtility::DisplayGainNotification();
    Pass(4);
    EXPECT_EQ(TextAt("RewardPanel/Amount"), "x20");
    EXPECT_EQ(storage().thuneToNotify.GetTotal(), 0);
    panel.OnClickNext();
    Pass(4);
    EXPECT_EQ(TextAt("RewardPanel/Name"), "Mojo");

    // A panel that is unloaded lets go of what it held back.
    GameUtility::TreatGains(payload);
    GameUtility::AddNewGains(payload.gains, EGainOrigin::Shop);
    GameUtility::DisplayGainNotification();
    Pass(4);
    core().uiManager->UnloadPanel("RewardPanel");
    EXPECT_EQ(storage().thuneToNotify.GetTotal(), 0);
}

TEST_F(RewardTest, FramesAndPortraitsAreRevealedWithoutAName)
{
    auto& panel = Load<RewardPanel>("RewardPanel");
    GameUtility::AddNewGains({{"frame", "Frame_Iron"}, {"portrait", "Portrait_Bandit"}, {"life", "2"}},
                             EGainOrigin::Timeline);
    GameUtility::DisplayGainNotification();
    std::vector<std::string> shown;
    for (int turn = 0; turn < 3; ++turn) {
        Pass(4);
        shown.push_back(TextAt("RewardPanel/Name") + " " + TextAt("RewardPanel/Amount"));
        panel.OnClickNext();
    }
    EXPECT_THAT(shown, ElementsAre(" x1", " x1", "Lives x2"));
}

TEST_F(RewardTest, BurstsAreKeptOutOfTheBarUntilTheyLand)
{
    auto& panel = Load<RewardAnimationPanel>("RewardAnimationPanel");
    AnchoredRect* place = &AnchoredRect::Of(panel.GetNode());
    std::vector<std::string> ends;
    const auto note = [&](std::string a_name) {
        return Callback<>(*this, [&ends, a_name] { ends.push_back(a_name); });
    };
    const auto burst = [&](int a_count) {
        RewardAnimationPanel::SetBurst(EGainType::Thune, EGainOrigin::Story, place, place, a_count, 10,
                                       note(std::to_string(a_count)));
    };
    panel.allBurstsFinishedCallback = note("all");
    storage().AddRewardToNotify(EGainType::Thune, EGainOrigin::Story, 326);
    for (const int count : {95, 0, -5, 31})
        burst(count);
    EXPECT_EQ(RewardAnimationPanel::GetLeftToAnimateCount(EGainType::Thune), 92 + 30);
    Show("NavBarPanel");
    EXPECT_EQ(TextAt("CurrencyBar/Thune/Value"), "678");

    Pass(6);
    EXPECT_EQ(TextAt("CurrencyBar/Thune/Value"), "800");
    EXPECT_THAT(ends, ElementsAre("31", "95", "all"));

    burst(200);
    Step(10);
    panel.HideSelf();
    Pass(3.1);
    EXPECT_EQ(TextAt("CurrencyBar/Thune/Value"), "1000");
    storage().AddRewardToNotify(EGainType::Thune, EGainOrigin::Story, 5000);
    Pass(3.1);
    EXPECT_EQ(TextAt("CurrencyBar/Thune/Value"), "0");

    // The header holds back more experience than there is.
    Show("MainMenuTabPanel");
    storage().xpToNotify = 5000;
    Self().UpdatePlayerExperience(10);
    Step();
    EXPECT_EQ(TextAt("Header/Experience/Value").substr(0, 4), "0 / ");
}

TEST_F(RewardTest, PicturesFollowTheAmount)
{
    const auto steps = LoadDataAsset<CurrencyStepAmountRenderer>("CurrencySteps");
    for (const auto& [amount, name] :
         {std::pair{"149", "Pile_Thune_1"}, {"150", "Pile_Thune_2"}, {"99999", "Pile_Thune_4"}})
        EXPECT_EQ(steps->GetSprite(EGainType::Thune, amount)->Name(), name);
    EXPECT_FALSE(steps->GetSprite(EGainType::Thune, "abc"));
    EXPECT_FALSE(steps->GetSprite(EGainType::Card, "1"));
}

TEST_F(RewardTest, DivisionCountEndsOnTheRightDivision)
{
    GameUtility::AddLeague(FromJson<JsonLeagues::League>(
        R"({"guid": "L", "levels": [{"threshold": 0}, {"threshold": 100}, {"threshold": 101}, {"threshold": 9000}]})"));
    auto& panel = Load<DivisionPanel>("DivisionPanel");
    // A tween of somebody else's, which outlives every notice.
    Node& other = Show("NavBarPanel").GetNode();
    TweenScale(other, 2, 60);
    const float otherScale = other.Scale().x;
    const struct {
        int points, change;
        bool skips;
        std::string count, icon;
    } cases[] = {{90, 3000, false, "3090", "Division_3"},
                 {110, -300, false, "0", "Division_1"},
                 {90, 20, true, "110", "Division_3"},
                 {8999, 7, false, "9006", "Division_4"}};
    for (const auto& [points, change, skips, count, icon] : cases) {
        SCOPED_TRACE(change);
        Self().SetLeagueData({{"L", points}});
        core().uiManager->DisplayPanel(&panel);
        panel.SetData(change, "L");
        Pass(skips ? 0.5 : 3);
        // The look is this notice's: a loss after a gain, a gain after a loss.
        EXPECT_EQ(panel.panelAnimator->Parameter("state").AsInteger(), change < 0 ? 2 : 1);
        if (skips)
            panel.TapOnContinued();
        EXPECT_EQ(TextAt("DivisionPanel/Progress/Value"), count);
        EXPECT_EQ(panel.animationIcon->sprite->Name(), icon);
        EXPECT_EQ(std::to_string(Self().GetLeagueData("L")->points), count);
        panel.TapOnContinued();
        Pass(0.5);
        EXPECT_FALSE(panel.isDisplay);
    }
    Pass(1);
    EXPECT_GT(other.Scale().x, otherScale) << "closing stopped a tween that was not its own";

    // A loss with nothing left to lose is still counted, so that it ends like any other.
    Self().SetLeagueData({{"L", 0}});
    core().uiManager->DisplayPanel(&panel);
    panel.SetData(-30, "L");
    panel.leagueProgression->OnStartProgression();
    EXPECT_TRUE(panel.leagueProgression->valueHasUpdated);
    Pass(0.5);
    EXPECT_FALSE(panel.leagueProgression->valueHasUpdated);
    EXPECT_EQ(TextAt("DivisionPanel/Progress/Value"), "0");
}

TEST_F(RewardTest, ChestContentsAddUpByRarity)
{
    CardData ace;
    ace.name = "Ace";
    ace.rarity = ERarity::Epic;
    core().cardManager->SetCards({ace});
    ChestContents contents(FromJson<std::vector<RewardContent>>(R"([
        {"type": "thune", "data": "100-200"}, {"type": "cardpiece_Ace", "data": "10"}, {"type": "cardpiece", "data": "3-6"},
        {"type": "cardpiece", "data": "4", "cardPool": ["Ace"], "guarantees": [{"data": "epic"}, {"data": "rare"}]}])"));
    EXPECT_EQ(contents.thunes->ToText(), "100-200");
    EXPECT_FALSE(contents.mojo);
    EXPECT_EQ(contents.totalPieces.ToText(), "21-24");
    EXPECT_EQ(contents.piecesByRarity.size(), 1u);
    EXPECT_EQ(contents.piecesByRarity[ERarity::Epic].ToText(), "x14");
    EXPECT_THAT(contents.cardPool, ElementsAre("Ace"));
}

TEST_F(RewardTest, EachChestShowsItsOwnCardPool)
{
    CardData ace, bo;
    ace.name = "Ace";
    bo.name = "Bo";
    core().cardManager->SetCards({ace, bo});
    core().chestManager->SetData(FromJson<RetrieveGameDataChests_ResponseJson>(R"({"chests": [
        {"name": "A", "rewardsByLevel": [{"level": 0, "rewards": [{"type": "cardpiece", "data": "3", "cardPool": ["Ace"]}]}]},
        {"name": "B", "rewardsByLevel": [{"level": 0, "rewards": [{"type": "cardpiece", "data": "3", "cardPool": ["Bo"]}]}]}]})"));
    auto& panel = Load<RewardDetailPanel>("RewardDetailPanel");
    core().uiManager->DisplayPanel(&panel);
    std::vector<std::string> levels;
    const auto pool = [&](const std::string& a_chest) {
        panel.SetDataUnlockChest(a_chest, 0);
        panel.ClickInfo();
        Step();
        std::vector<const CardDisplayer*> shown;
        for (const CardDisplayer* card : panel.poolPopUp->GetNode().GetAllInChildren<CardDisplayer>()) {
            if (card->GetNode().IsActiveInTree())
                shown.push_back(card);
        }
        for (const CardDisplayer* card : shown)
            levels.push_back(card->cardData->name + " " +
                             (card->levelObject->IsActiveInTree() ? card->levelText->TextComponent().GetText() : "-"));
        return shown.size();
    };
    EXPECT_EQ(pool("A"), 1u);
    EXPECT_EQ(pool("B"), 1u) << "the first chest's card is still shown";
    EXPECT_THAT(levels, ElementsAre("Ace Level 2", "Bo Level 2"));
}

TEST_F(RewardTest, SlotsShowTotalHoursSurviveZeroesAndReceiveStars)
{
    Load("RewardAnimationPanel");
    Node& home = Load("MainMenuTabPanel").GetNode();
    home.SetActive(true);
    auto& row = Require(home.GetInChildren<SlottableChestGroup>());
    RetrieveSlottableChests_ResponseJson slots{
        {{"Iron", "unlocking", 90000}, {"Iron", "unlockable", 91800}, {"Odd", "", 0, 0, 0}, {"Iron", "", 0, 1, 10}, {}},
        0};
    row.SetData(slots);
    EXPECT_EQ(TextAt("Slot_0/Timer"), "25:00:00");
    EXPECT_EQ(TextAt("Slot_1/Duration"), "25h30min");
    EXPECT_EQ(NodeAt("Slot_2/Fill").Get<Image>()->fillAmount, 0);

    storage().hasPlayedOnceDuringTheSession = true;
    slots.chests[3].starCount = 3;
    row.SetData(slots);
    const Image& fill = *NodeAt("Slot_3/Fill").Get<Image>();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f);
    Pass(2.1);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.3f);
    EXPECT_EQ(NodeAt("RewardAnimationPanel/Stars/BurstGroup").ChildCount(), 1 + 2) << "the template and two stars";
}

TEST_F(RewardTest, TheOfferToFinishFollowsTheCountdownToNothingAndAwaitsAnAnswer)
{
    Self().UpdatePlayerResources(0, 10);
    Load("RewardAnimationPanel");
    auto& confirmation = Load("BuyConfirmationPanel");
    Node& home = Load("MainMenuTabPanel").GetNode();
    home.SetActive(true);
    auto& row = Require(home.GetInChildren<SlottableChestGroup>());
    row.SetData({{{"Iron", "unlocking", 130}}, 1});
    Step();
    row.slottableChests.at(0)->ClickItem();
    ASSERT_TRUE(confirmation.isDisplay);
    const auto price = [] { return TextAt("BuyConfirmationPanel/Question"); };
    EXPECT_THAT(price(), testing::HasSubstr("for 3?"));
    Pass(75);
    EXPECT_THAT(price(), testing::HasSubstr("for 1?"));
    Pass(60);
    EXPECT_TRUE(confirmation.isDisplay);
    EXPECT_THAT(price(), testing::HasSubstr("for 0?"));
    EXPECT_EQ(row.slottableChests.at(0)->state, SlottableChest::EState::claimable);
    Pass(5);
    EXPECT_TRUE(confirmation.isDisplay);
}

TEST_F(RewardTest, ExperienceRoadEndsAtTheLastCardAndPassesThroughItsRewards)
{
    GameUtility::SetXpSteps(FromJson<std::vector<LevelData>>(R"([
        {"experience": 100, "rewards": [{"xp": 150, "rewards": [{}]}, {"xp": 200, "rewards": [{}]}]},
        {"experience": 300, "unlockedCards": ["Ace"]}, {"experience": 900}])"));
    Self().UpdatePlayerExperience(175);
    EXPECT_FALSE(Show("ExpTimelinePanel").GetNode().Find("Box_2"));
    const auto xOf = [](std::string_view a_path) { return NodeAt(a_path).WorldPosition().x; };
    EXPECT_NEAR(xOf("ExpTimelinePanel/Engine"), (xOf("Milestone_0") + xOf("Milestone_1")) / 2, 1);
    EXPECT_TRUE(NodeAt("Milestone_0/Claim").IsActive());
    EXPECT_FALSE(NodeAt("Milestone_1/Claim").IsActive());
}

TEST_F(RewardTest, TimelineStagesOfProductsAreNamedByTheirPictureAndOthersMayBeEmpty)
{
    core().shopManager->RefreshProducts(
        {{{.guid = "Offer", .label = "KEY_HOME_SEASON", .content = {{"Ace", "card"}}}}});
    TimelineRecord record{.guid = "season", .label = "KEY_TIMELINE_TITLE"};
    record.stages = {{10, {{"shopProduct", "Offer"}}},
                     {20, {{"shopProduct", "Gone"}}},
                     {30, {{"mojo", "50"}}},
                     {40, {{"cardpiece_Ace", "10"}}},
                     {50, {{"xp", "20"}}}};
    core().timelineManager->CreateTimeline("season")->SetData(record);
    core().timelineManager->GetTimeline()->RefreshTimeline();
    Show("TimelinePanel");
    EXPECT_EQ(TextAt("Stage_0/What"), "");
    EXPECT_EQ(TextAt("Stage_1/What"), "-");
    EXPECT_EQ(TextAt("Stage_2/What"), "50 ");
    // What a stage cannot show, it does not try to.
    for (const char* stage : {"Stage_3", "Stage_4"}) {
        SCOPED_TRACE(stage);
        const auto& item = Require(NodeAt(stage).Get<TimelineItemUI>());
        EXPECT_EQ(TextAt(std::string(stage) + "/What"), "");
        EXPECT_TRUE(item.picture->IsEmpty());
        EXPECT_EQ(item.background->sprite, item.backgroundTypeRessource);
    }
}

TEST_F(RewardTest, TimelineStagesOfProductsShowTheFirstCardFrameOrPortraitAlone)
{
    const struct {
        const char* type;
        const char* data;
        const char* shown; // "card", "avatar", or "" for nothing
    } cases[] = {
        {"card", "Ace", "card"},
        {"frame", "Frame_Royal", "avatar"},
        {"portrait", "Portrait_Blaster", "avatar"},
        {"cardpiece_Ace", "10", ""},
        {"chest", "Iron", ""},
        {"thune", "50", ""},
        {"avatarFrame", "Frame_Royal", ""},
    };
    std::vector<ProductRecord> products{{.guid = "Empty"}};
    TimelineRecord record{.guid = "season", .label = "KEY_TIMELINE_TITLE"};
    record.stages.push_back({10, {{"shopProduct", "Empty"}}});
    for (const auto& [type, data, shown] : cases) {
        products.push_back({.guid = type, .content = {{data, type}, {"Ace", "card"}}});
        record.stages.push_back({static_cast<int>(record.stages.size() + 1) * 10, {{"shopProduct", type}}});
    }
    core().shopManager->RefreshProducts({products});
    core().timelineManager->CreateTimeline("season")->SetData(record);
    core().timelineManager->GetTimeline()->RefreshTimeline();
    Show("TimelinePanel");

    const auto shownBy = [](const RewardPicture& a_picture) -> std::string {
        if (a_picture.cardDisplayer->GetNode().IsActive())
            return "card";
        return a_picture.avatar->GetNode().IsActive() ? "avatar" : a_picture.IsEmpty() ? "" : "other";
    };
    EXPECT_EQ(shownBy(*Require(NodeAt("Stage_0").Get<TimelineItemUI>()).picture), "");
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].type);
        const auto& item = Require(NodeAt("Stage_" + std::to_string(index + 1)).Get<TimelineItemUI>());
        EXPECT_EQ(shownBy(*item.picture), cases[index].shown);
        EXPECT_EQ(item.background->sprite, item.backgroundTypeShop);
    }
}

} // namespace
} // namespace cb
