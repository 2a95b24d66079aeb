// A league's divisions from the bottom up, along a line that is filled to the player's points.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/profile/LeagueData.h"
#include "playerdata/records/LevelRecords.h"
#include "screens/menu/leagues/LeagueStyle.h"

#include <span>

namespace cb {

class AnchoredRect;
class Image;
class LeagueInfoPanel_Step;
class LocalizedText;
class ScrollView;
class Text;

class LeagueLadder : public Component {
public:
    static void Describe(Type<LeagueLadder>& a_type);

    // How far up the points are, from 0 to 1, when the thresholds are evenly spaced.
    static float FillFor(std::span<const int32_t> a_thresholds, int32_t a_points);

    void SetLeague(const JsonLeagues::League& a_league);
    // Without a standing the player is at the bottom. With a_autoMove, the view climbs from there to the cursor.
    void SetValue(const LeagueData* a_data, bool a_autoMove);
    // The first style that lists the league, or a plain one.
    LeagueStyle GetLeagueStyle(const std::string& a_guid) const;

    Ref<LeagueInfoPanel_Step> stepTemplate;
    Ref<Image> lineValue;
    Ref<AnchoredRect> cursorRtrsf;
    Ref<Text> cursorText;
    Ref<LocalizedText> leagueTitle;
    Ref<ScrollView> scrollview;
    Ref<AnchoredRect> highlight;
    Ref<AnchoredRect> containerRtrsf;
    float containerMargin = 0;
    Ref<Image> cursorBg;
    Ref<Image> cursorFrame;
    Ref<Image> cursorArrow;
    std::vector<LeagueStyle> styles;

private:
    float HeightOfLevel(int64_t a_level) const;

    std::vector<Ref<LeagueInfoPanel_Step>> m_steps;
    std::vector<int32_t> m_thresholds;
};

} // namespace cb
