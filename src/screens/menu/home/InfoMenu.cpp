/*
 * Opens panels from the menu's buttons, shows the chat badge and the notice of a group invitation,
 * and handles the outcome of a share. That outcome arrives through the FacebookManager's signal,
 * between RegisterEvents and UnregisterEvents, and the reward is claimed only after a success.
 * OnLoad fits the height of the sub menu to the buttons that are active then.
 */
#include "screens/menu/home/InfoMenu.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "online/account/FacebookManager.h"
#include "playerdata/Announce.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

constexpr float kShareMessageSeconds = 5;
constexpr float kInvitationMargin = 20;

} // namespace

void InfoMenu::Describe(Type<InfoMenu>& a_type)
{
    a_type.Field("infoSubMenu", &InfoMenu::infoSubMenu);
    a_type.Field("redeemCodeButton", &InfoMenu::redeemCodeButton);
    a_type.Field("buttonsContainer", &InfoMenu::buttonsContainer);
    a_type.Field("buttonHeight", &InfoMenu::buttonHeight);
    a_type.Field("padding", &InfoMenu::padding);
    a_type.Optional("chatBadge", &InfoMenu::chatBadge);
    a_type.Field("invitationText", &InfoMenu::invitationText);
    a_type.Field("invitationRtrsf", &InfoMenu::invitationRtrsf);
    a_type.Field("invitationAnim", &InfoMenu::invitationAnim);
    a_type.Action("DisplayOptionsPanel", &InfoMenu::DisplayOptionsPanel);
    a_type.Action("DisplayRedeemCodePanel", &InfoMenu::DisplayRedeemCodePanel);
    a_type.Action("DisplayPreviewPanel", &InfoMenu::DisplayPreviewPanel);
    a_type.Action("OnInvitationReceived", &InfoMenu::OnInvitationReceived);
}

void InfoMenu::OnLoad()
{
    // Made active before the count below, which takes active children only.
    redeemCodeButton->SetActive(true);
    const auto shown = std::ranges::count_if(buttonsContainer->Children(), &Node::IsActive);
    // With four active children, a buttonHeight of 80 and a padding of 20, the height is 4 * 80 +
    // 20 = 340.
    infoSubMenu->SetHeight(static_cast<float>(shown) * buttonHeight + padding);
}

void InfoMenu::RegisterEvents()
{
    Core::Instance().facebookManager->OnShareCallback.Connect(*this, &InfoMenu::OnFacebookShare);
}

void InfoMenu::UnregisterEvents()
{
    Core::Instance().facebookManager->OnShareCallback.Disconnect(*this);
}

void InfoMenu::DisplayOptionsPanel()
{
    Core::Instance().uiManager->DisplayPanel("OptionsPanel");
}

void InfoMenu::DisplayRedeemCodePanel()
{
    Core::Instance().uiManager->DisplayPanel("RedeemCodePanel");
}

void InfoMenu::DisplayPreviewPanel()
{
    Core::Instance().uiManager->DisplayPanel("PreviewPanel");
}

void InfoMenu::OnFacebookShare(const SocialResult& a_result)
{
    // Ends the wait before the result is looked at, so that failure and success both release it.
    Announce::EndOfWait();
    // A cancelled share counts as failed even when its error is empty.
    if (a_result.cancelled || !a_result.error.empty()) {
        Logger::Log("ShareLink Error: " + a_result.error);
        Announce::Text(Loc("KEY_MAINMENU_SHARE_FACEBOOK_FAILED"), kShareMessageSeconds);
        return;
    }
    AnnounceShared();
    Api().RequestAPI(EApiRequest::ClaimEventRewards, {"share"});
}

void InfoMenu::AnnounceShared()
{
    Announce::Text(Loc("KEY_MAINMENU_TEXT_SHARED"), kShareMessageSeconds);
}

// Returns whether the chat panel was asked for. Without a clan there is only a message, and the
// badge stays as it is.
bool InfoMenu::OpenChat()
{
    if (!Self().HasClan()) {
        Announce::Message("KEY_CLAN_FORBIDDEN_NOT_IN_CLAN");
        return false;
    }
    Core::Instance().uiManager->DisplayPanel("ChatPanel");
    if (chatBadge)
        chatBadge->SetActive(false);
    return true;
}

void InfoMenu::OnChatMessageReceived()
{
    // A message that comes while the chat is displayed sets no badge, since it is OpenChat that
    // clears it.
    if (chatBadge && !Core::Instance().uiManager->IsPanelDisplayed("ChatPanel"))
        chatBadge->SetActive(true);
}

void InfoMenu::OnInvitationReceived(const std::string& a_playerName)
{
    // An invitation that arrives while the notice still plays gets no notice of its own.
    if (invitationAnim->IsPlaying())
        return;
    invitationText->SetText(Loc("KEY_GROUP_INVITATION_RECEIVED", {Literal(a_playerName)}));
    // The width is measured from the text, so the text must be set first.
    invitationRtrsf->SetWidth(invitationText->PreferredWidth() + kInvitationMargin);
    invitationAnim->Play();
}

} // namespace cb
