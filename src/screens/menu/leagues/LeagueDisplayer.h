// The player's standing in one league at a glance, or its chest while a reward waits.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace cb {

class AnchoredRect;
class Image;
class LocalizedText;
class RewardChest;
class Text;

struct LeagueDivisionData;

class LeagueDisplayer : public Component {
public:
    static void Describe(Type<LeagueDisplayer>& a_type);

    void RefreshLeagueInfo();
    // Opens the ladder.
    void DisplayLeagueInfo();
    void DisplayRewards(bool a_value);

    std::string leagueGuid;
    Ref<LocalizedText> leagueName; // optional
    Ref<Image> divisionIcon;
    Ref<Text> divisionBarText;   // optional
    Ref<Image> divisionBarValue; // optional
    Ref<RewardChest> rewardChest;
    Ref<AnchoredRect> rewardRtrsf;
    Ref<AnchoredRect> LeagueinfoRtrsf;
    std::shared_ptr<const LeagueDivisionData> leagueDivisionData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBar(float a_fill, const std::string& a_text);
};

} // namespace cb
