// One line of a leaderboard; the player's own stands out.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class AnchoredRect;
class Text;

class MainMenu_MatchLeaderboardItem : public Component {
public:
    static void Describe(Type<MainMenu_MatchLeaderboardItem>& a_type);

    // The first place is 0.
    void SetData(int a_place, const std::string& a_playerName, const std::string& a_score,
                 const std::string& a_playerGuid);

    Ref<AnchoredRect> rtrsf;
    Ref<Text> placeText;
    Ref<Text> playerNameText;
    Ref<Text> scoreText;
    Ref<Node> fade;
};

} // namespace cb
