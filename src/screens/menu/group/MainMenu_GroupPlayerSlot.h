// One seat of the group bar: an invite button while it is empty, which unfolds into a hanging sign with its player.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/group/GroupManager.h"

namespace cb {

class AnchoredRect;
class ClanBlazonDisplayer;
class ClipPlayer;
class Image;
class Profile;
class ProfileAvatar;
class SeatBubble;
class Text;

class MainMenu_GroupPlayerSlot : public Component {
public:
    using EState = GroupManager::Slot::EState;

    static void Describe(Type<MainMenu_GroupPlayerSlot>& a_type);

    void SetProfile(const std::shared_ptr<Profile>& a_profile);
    // An empty seat forgets its player.
    void SetState(EState a_state);
    EState CurrentState() const { return m_currentState; }

    // Invites, withdraws the invitation, or excludes.
    void OnCrossButtonClicked();
    void DisplayPlayerEditPopupPanel();

    Ref<ProfileAvatar> avatar;
    Ref<Text> playerName;
    Ref<ClipPlayer> leaderIconAnim;
    Ref<ClanBlazonDisplayer> playerClanBlazonDisplayer;
    Ref<SeatBubble> infoPopover;
    Ref<AnchoredRect> groupButton;
    Ref<Node> groupButton_DottedBackground;
    Ref<Node> groupButton_BlackBackground;
    Ref<Image> groupButton_MainColor;
    Ref<Node> groupButton_Cross;
    Ref<AnchoredRect> topTrsf;
    Ref<AnchoredRect> pole_MidTrsf;
    Ref<Node> pole_UpTrsf;
    Ref<AnchoredRect> avatarTrsf;
    Ref<AnchoredRect> watingTrsf;

private:
    void RefreshVisual();
    void Exclude();

    std::shared_ptr<Profile> m_profile;
    EState m_currentState = EState::Empty;
};

} // namespace cb
