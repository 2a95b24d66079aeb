// The group bar of the home screen: the player's own header, and a seat for each other place in the group.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class MainMenu_GroupPlayerSlot;
class MainMenu_PlayerInfo;

class MainMenu_GroupManagement : public Component {
public:
    static void Describe(Type<MainMenu_GroupManagement>& a_type);

    void UpdatePlayerList();
    void UpdateInvitationPopups();
    void OnQuitGroupClicked();

    Ref<MainMenu_PlayerInfo> selfPlayerSlot;
    std::vector<Ref<MainMenu_GroupPlayerSlot>> groupPlayerSlots;

private:
    void OnStart() override;
};

} // namespace cb
