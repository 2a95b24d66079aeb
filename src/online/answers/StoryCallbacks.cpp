/*
 * Applies the answers about story progress, step rewards, star chests and tolls. The step
 * concerned is not in the answer but is found again from the request's path through the story
 * manager. When the story map is open, it reveals step rewards and updates the step itself;
 * otherwise only the player's data changes. Star chest gains bypass the map and go through the
 * general gain display.
 */
#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "online/answers/Callbacks.h"
#include "online/answers/Claims.h"
#include "online/answers/RewardAnswers.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/story/StoryManager.h"
#include "playerdata/views/MenuViews.h"

namespace cb {
namespace {

StoryView* StoryMap()
{
    // Null when the story screen is not found; callers then leave out the visual part.
    return Core::Instance().uiManager->FindPanel<StoryView>("StoryPanel");
}

// The path names the world, the region and the step's id.
StoryStep* SentStep(const ApiAnswer& a_answer)
{
    // For a path of world, region and 12, part 1 finds the region and part 2 gives step 12. An id
    // that is no number becomes -1, and an unknown region gives null.
    StoryRegion* region = Core::Instance().storyManager->GetRegion(a_answer.Path(1));
    return region ? region->GetStep(ParseInteger<int>(a_answer.Path(2)).value_or(-1)) : nullptr;
}

void ShowStepFailure(const ApiAnswer& a_answer, std::string_view a_alreadyDoneKey)
{
    // A 403 always means a locked step, while a 400 means already claimed or already paid, so the
    // caller supplies that text.
    a_answer.ShowFailure({{403, "", "KEY_STEP_IS_LOCKED_ERROR"}, {400, "", a_alreadyDoneKey}});
}

} // namespace

void Answers::RetrievePlayerStoryProgression_Callback(const ApiAnswer& a_answer)
{
    if (const auto progression = a_answer.Read<RetrievePlayerStoryProgression_ResponseJson>())
        Core::Instance().storyManager->ProcessProgression(*progression);
}

void Answers::ClaimStoryRewards_Callback(const ApiAnswer& a_answer)
{
    StoryView* map = StoryMap();
    if (const auto claim = a_answer.Read<ClaimStoryRewards_ReponseJson>()) {
        // The Story origin leaves the reveal to the map. Without a map nobody would do it, so the
        // gains are applied under None.
        ApplyClaim(claim->gainNotification, map ? EGainOrigin::Story : EGainOrigin::None);
        if (map)
            map->RewardsHasClaimed(SentStep(a_answer), claim->gainNotification.gains);
        return;
    }
    ShowStepFailure(a_answer, "KEY_REWARDS_HAS_CLAIMED_ERROR");
    // Gives the button back after a refusal, so that the player can try again.
    if (map)
        map->ReactivateRewardBtn(SentStep(a_answer));
}

void Answers::ClaimStoryStarChestRewards_Callback(const ApiAnswer& a_answer)
{
    const auto claim = a_answer.Read<ClaimStoryRewards_ReponseJson>();
    if (!claim) {
        ShowStepFailure(a_answer, "KEY_REWARDS_HAS_CLAIMED_ERROR");
        return;
    }
    ApplyClaim(claim->gainNotification, EGainOrigin::RewardChestStory);
    // Must come before the display call, which shows what has been queued.
    GameUtility::AddNewGains(claim->gainNotification.gains, EGainOrigin::RewardChestStory);
    GameUtility::DisplayGainNotification();
}

void Answers::StoryTollPayment_Callback(const ApiAnswer& a_answer)
{
    // The status alone decides, as no body is read here.
    if (!a_answer.Succeeded())
        return ShowStepFailure(a_answer, "KEY_ALREADY_PAID_ERROR");
    StoryView* map = StoryMap();
    // The payment already stands on the server; this only updates the map, and needs both the step
    // and an open map.
    if (StoryStep* step = SentStep(a_answer); step && map)
        map->TollPaymentHasSuccessed(*step);
}

} // namespace cb
