// One division on a league's ladder: its badge, the points that open it and what it pays.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/LevelRecords.h"
#include "screens/menu/leagues/LeagueStyle.h"

namespace cb {

class AnchoredRect;
class Image;
class LocalizedText;
class Text;

struct LeagueDivisionData;

class LeagueInfoPanel_Step : public Component {
public:
    static void Describe(Type<LeagueInfoPanel_Step>& a_type);

    // One line a reward, of the kinds that can be written, each ending in a line break.
    static std::string RewardText(const std::vector<TypedAmount>& a_rewards);

    // Divisions count from 1.
    void SetData(const JsonLeagues::League::Level& a_level, int a_division, const LeagueStyle& a_style);

    Ref<AnchoredRect> rtrsf;
    Ref<Text> stepName;
    Ref<LocalizedText> divisionName;
    Ref<Image> stepIcon;
    Ref<Text> stepValueText;
    Ref<Text> stepRewards;
    Ref<AnchoredRect> rewardRtrsf;
    float rewardLineHeight = 0; // When set, the reward area is as high as its lines, up to the step's height.
    Ref<Image> stepRewardBackground;
    Ref<Image> stepValueIcon;
    std::shared_ptr<const LeagueDivisionData> leagueDivisionData;
};

} // namespace cb
