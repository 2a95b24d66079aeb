/*
 * Ends a match by sending the summaries and checks the results panel: rewards, bonuses, ranking,
 * buttons and the sound on the way out. The constructor has already begun the match, so a test
 * sends its packets straight away. It then waits for the banner to pass before it reads the panel,
 * and exact waits after that tell a count in progress from a finished one.
 */
#include "tests/match/flow/MatchTest.h"

#include "core/audio/AudioManager.h"
#include "core/modes/ModeManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "match/hud/results/EndGameRewardAnim.h"
#include "playerdata/TempStorage.h"

namespace cb {
namespace {

using testing::ElementsAre;

class Results : public MatchTest {
protected:
    static constexpr double kBannerSeconds = 2;

    // The tiers are set before the match begins. With steps at 0, 100 and 200, the score that
    // climbs from 100 to 180 below stays between the last two.
    Results()
    {
        core().tempStorage->SetMatches({{.name = "Showdown", .tiers = {{0}, {100}, {200}}, .tiersToDisplay = 2}});
        Begin();
    }

    // Gives the texts in the order of the nodes, so a test can check ranking as well as content.
    // It suits names whose nodes carry the Text themselves.
    static std::vector<std::string> TextsOf(std::string_view a_name)
    {
        std::vector<std::string> texts;
        for (const Node* node : Shown(a_name))
            texts.push_back(node->Get<Text>()->GetText());
        return texts;
    }
};

TEST_F(Results, CountTheRewardsAndAddEachBonusUpToAnEmptyOne)
{
    // The score starts at 100 and gains 50 and 30, which makes 180. "None" ends the list, so the
    // 10 of "Late" is never added.
    Receive(stc_PlayerSummary{.xp = 20,
                              .thune = 35,
                              .endGameBonusScore = {{"Fort", 50}, {"Tempo", 30}, {"None", 0}, {"Late", 10}},
                              .teamScore = 100});
    Pass(kBannerSeconds);
    EXPECT_THAT(TextsOf("Reward_0"), ElementsAre("0 <sprite name=thune>"));
    Pass(3.2);
    EXPECT_THAT(TextsOf("Reward_0"), ElementsAre("35 <sprite name=thune>"));
    EXPECT_THAT(TextsOf("Reward_1"), ElementsAre("20 <sprite name=xp>"));
    EXPECT_FALSE(IsShown("Reward_2"));
    EXPECT_EQ(TextAt("EndGamePanel/Bonus"), "Bonus Fort +50");
    // The empty bonus takes the text away in the frame in which the gauge reaches the one before it.
    ASSERT_TRUE(StepUntil([] { return TextAt("EndGamePanel/Points") == "180"; }));
    EXPECT_FALSE(NodeAt("EndGamePanel/Bonus").IsActive());
    // Leaves time for the bonus behind the empty one, which would raise the points to 190.
    Pass(4);
    EXPECT_EQ(TextAt("EndGamePanel/Points"), "180");
}

// A second start from the clip neither restarts a line that counts nor takes a finished one back.
TEST_F(Results, EachRewardCountsUpOnceToItsExactAmount)
{
    Receive(stc_PlayerSummary{.thune = 35});
    Pass(kBannerSeconds);
    EndGameRewardAnim& rewards = Require(NodeAt("EndGamePanel").GetInChildren<EndGameRewardAnim>());
    // At speed 2 a line needs half a second for its whole count, whatever the amount.
    rewards.addLerpSpeed = 2;
    rewards.PlayAnimation({{100, "a"}, {7, "b"}});
    const auto amount = [] { return std::stoi(TextsOf("Reward_0").at(0)); };

    Pass(0.75); // The first line starts half a second into the clip.
    // A quarter of a second at speed 2 is half the way, so 50 of 100.
    EXPECT_NEAR(amount(), 50, 5);
    EXPECT_THAT(TextsOf("Reward_1"), ElementsAre("0 b")) << "until its own event";
    rewards.PlayTextAnim(0);
    Pass(0.1);
    // Another 0.1 seconds add a fifth, which makes 70. A count that had started over would be at
    // about 20.
    EXPECT_NEAR(amount(), 70, 5);
    // The count would now be at 1.1 times the amount, but it stops at exactly 100.
    Pass(0.2);
    EXPECT_THAT(TextsOf("Reward_0"), ElementsAre("100 a"));
    rewards.PlayTextAnim(0);
    Step();
    EXPECT_THAT(TextsOf("Reward_0"), ElementsAre("100 a"));
}

TEST_F(Results, WithoutASummaryOrRewardsThereIsOnlyContinue)
{
    // The player's own summary comes without any amounts, and no stc_MatchSummary follows it.
    Receive(stc_PlayerSummary{.endAnimValue = 9});
    Pass(kBannerSeconds + 0.6);
    // Continue stands in the middle when it is alone. With the Details button beside it, that
    // button sits at -175.
    EXPECT_EQ(AnchoredRect::Of(NodeAt("EndGamePanel/Continue")).Position(), Vec2(0, 75));
    EXPECT_TRUE(IsShown("EndGamePanel/Continue"));
    EXPECT_FALSE(IsShown("EndGamePanel/Details") || IsShown("EndGamePanel/Rewards") || IsShown("EndGamePanel/Watch"));
}

TEST_F(Results, RankTheTeamsAndCreditEachBotToItsPlayers)
{
    const auto line = [](uint8_t a_player, uint8_t a_team, uint32_t a_spawned) {
        return stc_MatchSummary::PlayerStats{.playerIndex = a_player, .spawnedUnitsCount = a_spawned, .team = a_team};
    };
    Receive(stc_PlayerSummary{});
    // Index 3 is the bot of the second team, so its 3 units go to player 1, who has 2 of their
    // own: 5 in all. The teams 255 and 6 don't exist, and their lines are dropped. Three lines of
    // the first team and one of the second remain.
    Receive(stc_MatchSummary{.playerStatsArray = {line(0, 0, 1), line(7, 0, 1), line(8, 0, 1), line(1, 1, 2),
                                                  line(3, 1, 3), line(9, 255, 9), line(9, 6, 9)},
                             .teamRanks = {1, 0}});
    Pass(kBannerSeconds + 0.6);

    EXPECT_THAT(TextsOf("TeamName"), ElementsAre("East Side", "West Side"));
    EXPECT_EQ(TextsOf("Stats").size(), 4u);
    EXPECT_THAT(TextsOf("Stats").at(0), testing::StartsWith("5 "));
    // The winning team comes first and is narrower, with one player against three.
    EXPECT_EQ(AnchoredRect::Of(*Shown("Team").at(0)).Width(), 400);
    EXPECT_EQ(AnchoredRect::Of(*Shown("Team").at(1)).Width(), 730);
    EXPECT_EQ(AnchoredRect::Of(NodeAt("EndGamePanel/Details")).Position(), Vec2(-175, 75));
}

TEST_F(Results, ContinueSilencesTheMenusOnTheirWayUnlessTheyHaveTurnedTheSoundOnAlready)
{
    AudioManager& audio = *core().audioManager;
    const auto isUiAudible = [&] { return audio.mixer->Gain("UI") > 0; };
    const auto isOnStoryMap = [] {
        const AbstractState* state = core().modeManager->CurrentState();
        // The state alone isn't enough, because the change to it may still be running.
        return !core().modeManager->IsChanging() && state && state->StateName() == "StoryState";
    };
    for (const bool isTurnedOnFirst : {false, true}) {
        SCOPED_TRACE(isTurnedOnFirst);
        if (isTurnedOnFirst) {
            // The first round has ended on the story map, so the second needs a new match.
            EnterMatch();
            Begin();
        }
        Receive(stc_PlayerSummary{});
        Pass(kBannerSeconds + 0.6);
        Tap("EndGamePanel/Continue");
        EXPECT_TRUE(isUiAudible());
        Pass(0.1);
        EXPECT_TRUE(isUiAudible());
        // As a next screen that is quicker than the story map would.
        if (isTurnedOnFirst)
            audio.PlayOrNotAudioType(EAudioType::ui, true);
        Pass(0.2);
        EXPECT_FALSE(isOnStoryMap());
        // By now the sound has been silenced in the first round. In the second it was turned on
        // before that moment, and the silencing must leave it alone.
        EXPECT_EQ(isUiAudible(), isTurnedOnFirst);
        ASSERT_TRUE(StepUntil(isOnStoryMap));
        EXPECT_TRUE(isUiAudible());
        // A silencing that came late would show within this second.
        Pass(1);
        EXPECT_TRUE(isUiAudible());
    }
}

} // namespace
} // namespace cb
