// A clan mate in the invitation panel, who can be invited, or joined when they have sent an invitation.
#pragma once

#include "screens/menu/player/PlayerRow.h"

namespace cb {

class LocalizedText;
class Profile;

class InvitationPanel_InvitationLine : public PlayerRow {
public:
    static void Describe(Type<InvitationPanel_InvitationLine>& a_type);

    void SetData(const std::shared_ptr<Profile>& a_profile);
    void OnInvitationSent();
    void ClearData() { m_invitationSent = false; }
    bool IsInvitationSent() const { return m_invitationSent; }
    // Empty unless this player has invited ours, and is not in the group already.
    std::string JoinCode() const;

    // The two buttons, which go through the panel above.
    void OnInviteClicked();
    void OnJoinClicked();

    Ref<Node> inviteButton;
    Ref<Node> joinButton;
    Ref<LocalizedText> messageText;

private:
    void OnDisable() override;
    void RefreshDisplay();

    bool m_invitationSent = false;
};

} // namespace cb
