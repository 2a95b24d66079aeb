/*
 * Fills one step of the ladder from a level, its division number and the league's style. Number
 * and points come from the arguments, name and picture from the division table. RewardText writes
 * the rewards as lines, and SetData counts their line breaks to size the reward area, so a reward
 * must keep to exactly one break.
 */
#include "screens/menu/leagues/LeagueInfoPanel_Step.h"

#include "core/localization/LocalizedText.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menu/leagues/LeagueStyle.h"
#include "screens/shared/notices/LeagueDivisionData.h"

#include <algorithm>

namespace cb {

void LeagueInfoPanel_Step::Describe(Type<LeagueInfoPanel_Step>& a_type)
{
    a_type.Field("rtrsf", &LeagueInfoPanel_Step::rtrsf);
    a_type.Field("stepName", &LeagueInfoPanel_Step::stepName);
    a_type.Field("divisionName", &LeagueInfoPanel_Step::divisionName);
    a_type.Field("stepIcon", &LeagueInfoPanel_Step::stepIcon);
    a_type.Field("stepValueText", &LeagueInfoPanel_Step::stepValueText);
    a_type.Field("stepRewards", &LeagueInfoPanel_Step::stepRewards);
    a_type.Field("rewardRtrsf", &LeagueInfoPanel_Step::rewardRtrsf);
    a_type.Field("rewardLineHeight", &LeagueInfoPanel_Step::rewardLineHeight);
    a_type.Field("stepRewardBackground", &LeagueInfoPanel_Step::stepRewardBackground);
    a_type.Field("stepValueIcon", &LeagueInfoPanel_Step::stepValueIcon);
    a_type.Required("leagueDivisionData", &LeagueInfoPanel_Step::leagueDivisionData);
}

std::string LeagueInfoPanel_Step::RewardText(const std::vector<TypedAmount>& a_rewards)
{
    static constexpr std::string_view kCurrencies[] = {"dose", "ticket", "thune", "mojo"};
    static constexpr std::string_view kItems[] = {"avatarPortrait", "card", "avatarFrame", "shopProduct"};
    std::string text;
    for (const TypedAmount& reward : a_rewards) {
        // The type doubles as the sprite's name: 50 of "dose" becomes "+50<sprite name=dose>". A
        // type that none of the branches knows adds no line, and so no height either.
        if (Contains(kCurrencies, reward.type))
            text += Format("+{0}<sprite name={1}>\n", reward.data, reward.type);
        else if (reward.type == "xp")
            text += Format("+{0} XP\n", reward.data);
        else if (Contains(kItems, reward.type))
            text += Format("+{0}\n", reward.data);
    }
    return text;
}

void LeagueInfoPanel_Step::SetData(const JsonLeagues::League::Level& a_level, int a_division,
                                   const LeagueStyle& a_style)
{
    const LeagueDivisionData::DivisionData* division = leagueDivisionData->Find(a_division);
    stepName->SetText(std::to_string(a_division));
    // A division beyond the table keeps its number and points but loses its name and picture. Both
    // cases write every part, since a step may have shown another league before.
    if (division)
        divisionName->SetKey(division->keyLoc);
    else
        divisionName->SetText("");
    stepIcon->sprite = division ? division->icon : nullptr;
    stepIcon->SetEnabled(division != nullptr);
    stepValueText->SetText(std::to_string(a_level.threshold));
    stepValueIcon->sprite = a_style.icon;
    stepRewardBackground->color = a_style.primaryColor;

    const std::string rewards = RewardText(a_level.rewards);
    stepRewards->SetText(rewards);
    // Every line, the last one too, ends in a line break.
    const auto lineCount = static_cast<float>(std::ranges::count(rewards, '\n'));
    // Three lines at a height of 20 ask for 60, cut to the step's own height if that is less; no
    // rewards give 0. With rewardLineHeight at 0 the area keeps the height it has.
    if (rewardLineHeight > 0)
        rewardRtrsf->SetHeight(std::min(rewardLineHeight * lineCount, rtrsf->Height()));
}

} // namespace cb
