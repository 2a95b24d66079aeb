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

#include <fmt/format.h>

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

std::vector<std::string> LeagueInfoPanel_Step::RewardLines(const std::vector<TypedAmount>& a_rewards)
{
    static constexpr std::string_view kCurrencies[] = {"dose", "ticket", "thune", "mojo"};
    static constexpr std::string_view kItems[] = {"avatarPortrait", "card", "avatarFrame", "shopProduct"};
    std::vector<std::string> lines;
    for (const TypedAmount& reward : a_rewards) {
        if (Contains(kCurrencies, reward.type))
            lines.push_back(Format("+{0}<sprite name={1}>", reward.data, reward.type));
        else if (reward.type == "xp")
            lines.push_back(Format("+{0} XP", reward.data));
        else if (Contains(kItems, reward.type))
            lines.push_back(Format("+{0}", reward.data));
    }
    return lines;
}

void LeagueInfoPanel_Step::SetData(const JsonLeagues::League::Level& a_level, int a_division,
                                   const LeagueStyle& a_style)
{
    const LeagueDivisionData::DivisionData& division = leagueDivisionData->Get(a_division);
    stepName->SetText(std::to_string(a_division));
    divisionName->SetKey(division.keyLoc);
    stepIcon->sprite = division.icon;
    stepValueText->SetText(std::to_string(a_level.threshold));
    stepValueIcon->sprite = a_style.icon;
    stepRewardBackground->color = a_style.primaryColor;

    const std::vector<std::string> lines = RewardLines(a_level.rewards);
    stepRewards->SetText(fmt::to_string(fmt::join(lines, "\n")));
    if (rewardLineHeight > 0)
        rewardRtrsf->SetHeight(std::min(rewardLineHeight * static_cast<float>(lines.size()), rtrsf->Height()));
}

} // namespace cb
