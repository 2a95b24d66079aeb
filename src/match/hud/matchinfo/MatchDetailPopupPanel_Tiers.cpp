/*
 * Lists the rewards of one tier of a match and moves a pin to that tier. SetData stores the match
 * and the story step, hides the component when there is nothing to display, and otherwise sets up
 * the row of steps and selects the first displayed tier; a click reaches the same SetValue through
 * OnTierClick. Text and pin are both worked out from the stored match, so SetData has to come
 * first. IsReached decides which of a tier's rewards are listed.
 */
#include "match/hud/matchinfo/MatchDetailPopupPanel_Tiers.h"

#include "core/localization/LocalizationManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "match/hud/matchinfo/StepDisplayer.h"
#include "playerdata/story/StoryStep.h"

#include <limits>

namespace cb {
namespace {

constexpr float kPinInset = 8;
constexpr float kPinSeconds = 0.5f;

// Joins the contents with nothing between them: the gaps come from the blanks inside the format.
std::string ListContents(const auto& a_contents, std::string_view a_format)
{
    std::string text;
    for (const auto& content : a_contents)
        text += Format(a_format, content.data, content.type);
    return text;
}

// Describes the first reward of the tier only, or gives an empty text if there is none. A tier not
// yet reached lists its first-time contents in green when it has some; otherwise the usual
// contents are listed.
std::string DescribeRewards(const MatchRecord::Tier& a_tier, bool a_isReached)
{
    if (a_tier.rewards.empty())
        return {};
    const MatchRecord::Reward& reward = a_tier.rewards.front();
    std::string text = Loc("KEY_TIER_REWARDS_FOR_TIER", {std::to_string(a_tier.score)}) + '\n';
    if (a_isReached || reward.contentFirstTime.empty())
        text += ListContents(reward.content, "   {0} <sprite name={1}>   ");
    else
        text += ListContents(reward.contentFirstTime, "   <color=green>{0}</color> <sprite name={1}>   ");
    if (!a_isReached)
        text += Format("\n<color=green>{0}</color>", Loc("KEY_TIER_REWARDS_FIRST_TIME"));
    return text;
}

} // namespace

void MatchDetailPopupPanel_Tiers::Describe(Type<MatchDetailPopupPanel_Tiers>& a_type)
{
    a_type.Field("stepDisplayer", &MatchDetailPopupPanel_Tiers::stepDisplayer);
    a_type.Field("pinRtrsf", &MatchDetailPopupPanel_Tiers::pinRtrsf);
    a_type.Field("gains", &MatchDetailPopupPanel_Tiers::gains);
    a_type.Field("pinParentWidth", &MatchDetailPopupPanel_Tiers::pinParentWidth);
    a_type.Field("pinMaxSize", &MatchDetailPopupPanel_Tiers::pinMaxSize);
    a_type.Action("OnTierClick", &MatchDetailPopupPanel_Tiers::OnTierClick);
}

void MatchDetailPopupPanel_Tiers::SetData(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo,
                                          const StoryStep* a_storyData)
{
    m_matchInfo = std::move(a_matchInfo);
    m_storyData = a_storyData;
    const bool hasTiers = m_matchInfo && !m_matchInfo->info.tiers.empty() && m_matchInfo->info.tiersToDisplay > 0;
    SetActive(hasTiers);
    if (!hasTiers)
        return;
    stepDisplayer->SetStepCount(static_cast<int>(m_matchInfo->info.tiersToDisplay));
    // Each step compares its id with this value, so the largest int sets the whole row whatever
    // its length.
    stepDisplayer->SetValue(std::numeric_limits<int>::max(), false);
    SetValue(1, false);
}

// An index without a tier clears the text and leaves the pin where it was.
void MatchDetailPopupPanel_Tiers::SetValue(int a_value, bool a_animated)
{
    const MatchRecord::Tier* tier = m_matchInfo ? ItemAt(m_matchInfo->info.tiers, a_value) : nullptr;
    gains->SetText(tier ? DescribeRewards(*tier, IsReached(a_value, *tier)) : "");
    if (tier)
        PlacePin(a_value, a_animated);
}

void MatchDetailPopupPanel_Tiers::PlacePin(int a_value, bool a_animated)
{
    // Each tier takes an equal share of the row, and the lower bound of 1 keeps the division from
    // zero. With 4 tiers the share is 0.25, and tier 2 has its middle at 1.5 * 0.25 = 0.375.
    const float share = 1.0f / static_cast<float>(std::max(m_matchInfo->info.tiersToDisplay, 1u));
    const float middle = (static_cast<float>(a_value) - 0.5f) * share;
    // The pin is a marker of fixed width while a share is wider than pinMaxSize, and otherwise
    // stretches over the share. In a width of 382, 3 tiers give about 127, above 120, so a marker;
    // 4 tiers give 95.5, so tier 2 spans the anchors 0.25 to 0.5, less 8 at either side.
    const bool isMarker = pinParentWidth * share > pinMaxSize;
    const float reach = isMarker ? 0 : share / 2;
    pinRtrsf->SetBaseSize({isMarker ? pinMaxSize : -2 * kPinInset, pinRtrsf->BaseSize().y});

    AnchoredRect& pin = *pinRtrsf;
    const auto setSpan = [&pin](Vec2 a_span) { pin.SetAnchors({a_span.x, 1}, {a_span.y, 1}); };
    const Vec2 span{middle - reach, middle + reach};
    // A slide still running from an earlier click would go on overwriting the anchors set below.
    KillTweens(pin);
    if (a_animated)
        TweenValue(pin, Vec2{pin.AnchorMin().x, pin.AnchorMax().x}, span, kPinSeconds, setSpan);
    else
        setSpan(span);
}

// A story step counts stars against the tier's index: 2 stars reach tiers 1 and 2. Outside the
// story the best score is held against the tier's score, and a match without details counts as
// reached. The std::cmp functions compare the true values even where one side is signed and the
// other is not.
bool MatchDetailPopupPanel_Tiers::IsReached(int a_value, const MatchRecord::Tier& a_tier) const
{
    if (m_storyData)
        return std::cmp_greater_equal(m_storyData->playerData.starCount, a_value);
    return !m_matchInfo->details || std::cmp_greater_equal(m_matchInfo->details->bestScore, a_tier.score);
}

} // namespace cb
