// What the navigation bar and the home's settings have in common: a menu of short cuts, the way into the clan chat,
// and the notice of an invitation.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class AnchoredRect;
class ClipPlayer;
class Text;
struct SocialResult;

class InfoMenu : public Component {
public:
    static void Describe(Type<InfoMenu>& a_type);

    // The panel that holds the menu calls these three from its own.
    void OnLoad();
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    void DisplayOptionsPanel();
    void DisplayRedeemCodePanel();
    void DisplayPreviewPanel();
    void OnFacebookShare(const SocialResult& a_result);

    // False, with a message, for a player who has no clan.
    bool OpenChat();
    void OnChatMessageReceived();
    void OnInvitationReceived(const std::string& a_playerName);

    Ref<AnchoredRect> infoSubMenu;
    Ref<Node> redeemCodeButton;
    Ref<Node> buttonsContainer;
    float buttonHeight = 0;
    float padding = 0;   // Above and below the buttons, together.
    Ref<Node> chatBadge; // optional
    Ref<Text> invitationText;
    Ref<AnchoredRect> invitationRtrsf;
    Ref<ClipPlayer> invitationAnim;

protected:
    static void AnnounceShared();
};

} // namespace cb
