/*
 * Shows the rewards earned at one amount of experience as a row of pictures, with a button to
 * claim them. SetData fills the row and sets its width, which the level box then reads to place
 * its neighbours. The claim state is not worked out here but handed in through ChangeState, after
 * SetData has stored the experience that it is judged by.
 */
#include "screens/collection/timeline/ExpTimeline_Item.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/records/LevelRecords.h"
#include "playerdata/records/RewardRecords.h"
#include "screens/shared/rewards/Copies.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

void ExpTimeline_Reward::Describe(Type<ExpTimeline_Reward>& a_type)
{
    a_type.Field("rtrsf", &ExpTimeline_Reward::rtrsf);
    a_type.Field("title", &ExpTimeline_Reward::title);
    a_type.Field("picture", &ExpTimeline_Reward::picture);
    a_type.Field("countText", &ExpTimeline_Reward::countText);
}

void ExpTimeline_Reward::SetData(const RewardContent& a_content)
{
    const EGainType type = GameUtility::ParseGainType(a_content.type);
    const std::string subject = RewardSubject(a_content);
    // A chest is named by its data in capitals, so "gold" gives "KEY_CHEST_GOLD". Other types are
    // named by their subject, or by the raw data when the subject is empty.
    title->SetKey(type == EGainType::Chest ? "KEY_CHEST_" + ToUpper(a_content.data)
                                           : RewardNameKey(type, subject.empty() ? a_content.data : subject));
    picture->Show(a_content, ECardDisplayPreset::Timeline);
    // Data that parses as an integer, such as "250", is shown as the count; a name leaves the
    // count blank.
    countText->SetText(ParseInteger<int64_t>(a_content.data) ? a_content.data : "");
}

void ExpTimeline_Item::Describe(Type<ExpTimeline_Item>& a_type)
{
    a_type.Field("rtrsf", &ExpTimeline_Item::rtrsf);
    a_type.Field("shades", &ExpTimeline_Item::shades);
    a_type.Field("claimButton", &ExpTimeline_Item::claimButton);
    a_type.Field("experienceText", &ExpTimeline_Item::experienceText);
    a_type.Field("itemSpacing", &ExpTimeline_Item::itemSpacing);
    a_type.Field("rewardTemplate", &ExpTimeline_Item::rewardTemplate);
    a_type.Action("Claim", &ExpTimeline_Item::Claim);
}

void ExpTimeline_Item::SetData(const MidLevelRewards& a_reward)
{
    experience = a_reward.xp;
    experienceText->SetText(Format("{0} <sprite name=xp>", experience));
    FitCopies(m_rewardList, rewardTemplate, a_reward.rewards.size());
    float width = 0;
    for (size_t index = 0; index < a_reward.rewards.size(); ++index) {
        m_rewardList[index]->SetData(a_reward.rewards[index]);
        m_rewardList[index]->rtrsf->SetPosition({width, 0});
        // Three rewards with a spacing of 200 stand at 0, 200 and 400, and the item becomes 600
        // wide.
        width += itemSpacing;
    }
    rtrsf->SetWidth(width);
}

void ExpTimeline_Item::ChangeState(EClaimState a_state)
{
    // NotClaimable shows neither the shades nor the button.
    shades->SetActive(a_state == EClaimState::AlreadyClaimed);
    claimButton->SetActive(a_state == EClaimState::Claimable);
}

void ExpTimeline_Item::Claim()
{
    PlayUiSound("NormalClick");
    // The request names no reward. The item keeps its state, button included, until ChangeState is
    // called again.
    Api().RequestAPI(EApiRequest::ClaimMidLevelRewards);
}

} // namespace cb
