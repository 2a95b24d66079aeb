// A player's banner in the lobby, which unrolls when they connect.
#pragma once

#include "engine/scene/Component.h"
#include "match/players/PlayerInfo.h"

namespace cb {

class AnchoredRect;
class Image;
class ProfileAvatar;
class Text;

class GameLobbyPanel_PlayerSlot : public Component {
public:
    static void Describe(Type<GameLobbyPanel_PlayerSlot>& a_type);

    void SetProfile(const PlayerInfo& a_profile);
    void SetState(PlayerInfo::EStatus a_state);
    void RefreshVisual();

    Ref<ProfileAvatar> avatar;
    Ref<Text> playerName;
    Ref<Image> teamImage;
    Ref<AnchoredRect> containerTrsf;
    Ref<AnchoredRect> waitingTrsf; // The roll at the banner's lower end.
    Ref<Node> blazonTrsf;

private:
    PlayerInfo::EStatus m_state = PlayerInfo::EStatus::Disconnected;
};

} // namespace cb
