// One team's block in the results, with a line for each of its players.
#pragma once

#include "engine/scene/Component.h"
#include "gamelink/protocol/MatchFlowMessages.h"

#include <map>

namespace cb {

class AnchoredRect;
class EndGamePlayerContainer;
class Image;
class Text;

class EndGameTeamContainer : public Component {
public:
    static void Describe(Type<EndGameTeamContainer>& a_type);

    void SetTeamInfo(uint8_t a_teamId);
    // A player who has a line already keeps it.
    void SetPlayerInfo(const stc_MatchSummary::PlayerStats& a_player);
    void ClearAllPlayerContainer();
    // Makes room for the lines, two to a column.
    void UpdateTeamContainerWidth();

    Ref<Text> teamTitle;
    Ref<Image> teamImage;
    Ref<AnchoredRect> containerRtrsf;
    Ref<EndGamePlayerContainer> playerContainerTemplate;

private:
    std::map<uint8_t, Ref<EndGamePlayerContainer>> m_playerContainers;
};

} // namespace cb
