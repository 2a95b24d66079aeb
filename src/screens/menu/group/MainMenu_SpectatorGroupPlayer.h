// One member of the group that the player watches.
#pragma once

#include "screens/menu/player/PlayerRow.h"

namespace cb {

class Profile;

class MainMenu_SpectatorGroupPlayer : public PlayerRow {
public:
    static void Describe(Type<MainMenu_SpectatorGroupPlayer>& a_type);

    void SetProfile(const std::shared_ptr<Profile>& a_profile, bool a_leader);

    Ref<Node> cameraObj;
    Ref<Node> leaderObj;
};

} // namespace cb
