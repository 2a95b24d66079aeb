/*
 * Turns the answers about clans and their chat into changes to the player's clan, the members'
 * profiles and the chat log, then tells the panels that are open. Clan info is the hub: a
 * successful update asks for it again, and ManageClanInfo fills the clan from it. For the player's
 * own clan it also requests the chat history, as long as chatHistoryRetrieved is not set. Here
 * only a good history answer sets that flag, so after a failed one the next clan info asks again.
 */
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "online/ApiManager.h"
#include "online/answers/Callbacks.h"
#include "online/answers/SocialAnswers.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/SocialViews.h"

namespace cb {
namespace {

constexpr char kClanPopup[] = "ClanInfoPopupPanel";

// Narrows with a saturating add to a zero byte, because a plain cast would wrap: 300 would become
// 44.
uint8_t ToByte(uint32_t a_value)
{
    return SaturatingAdd(uint8_t{0}, a_value);
}

// Copies the clan's guid, blazon and name into the member's profile, so these must be filled in
// before any member is applied.
void ApplyMember(Clan& a_clan, const RetrieveClanInfo_ResponseJson::Member& a_member)
{
    const auto profile = Core::Instance().profilManager->AddProfile(a_member.guid, false);
    profile->SetName(a_member.name);
    profile->clanRole = a_member.role;
    profile->clanGuid = a_clan.guid;
    profile->clanBlazon = a_clan.blazon;
    profile->clanName = a_clan.name;
    profile->SetAvatarFrame(a_member.frame);
    profile->SetAvatarPortrait(a_member.portrait);
    profile->level = ToByte(a_member.level);
    profile->SetOnlineStatus(a_member.online);
    // The stars are part of the league totals.
    profile->totalStarCount = a_member.story.totalStarCount;
    profile->SetClanMemberLeagueData(a_member.leagues);
    profile->MarkAsInitialized();
    a_clan.AddMember(a_member.guid);
}

void ManageClanInfo(const RetrieveClanInfo_ResponseJson& a_info)
{
    Core& core = Core::Instance();
    const bool isOwn = Self().HasClan() && Self().clan->guid == a_info.guid;
    // The player's own clan is updated in place, so whoever shares that pointer sees the new
    // values. Another clan gets a new object, which lives as long as something holds it.
    const auto clan = isOwn ? Self().clan : std::make_shared<Clan>(a_info.guid);
    clan->name = a_info.name;
    clan->blazon = ClanBlazon::GenerateFromJson(a_info.blazon);
    clan->averageLevel = ToByte(a_info.averageLevel);
    clan->isPrivate = a_info.isPrivate;
    clan->localization = a_info.localization;
    clan->region = ParseRegion(a_info.localization);
    clan->memberCount = ToByte(a_info.memberCount);
    clan->minLevel = ToByte(a_info.minLevel);
    for (const auto& member : a_info.players)
        ApplyMember(*clan, member);

    if (auto* popup = core.uiManager->FindPanel<ClanInfoView>(kClanPopup))
        popup->UpdateClanInfo(clan);
    // The popup can show any clan, but the chat, the clan tab and the event below concern the
    // player's own.
    if (!isOwn)
        return;
    if (!core.tempStorage->chatHistoryRetrieved)
        Api().RequestAPI(EApiRequest::RetrieveChatHistory);
    if (auto* tab = core.uiManager->FindPanel<ClanTabView>("ClanTabPanel"))
        tab->UpdateOwnClanInfo(clan);
    Announce::Event("Self_ClanUpdate");
}

} // namespace

void Answers::CreateClan_Callback(const ApiAnswer& a_answer)
{
    const auto created = a_answer.Read<CreateClan_ResponseJson>();
    if (created) {
        // The price comes from tempStorage and not from the answer, so clanCreationCost must still
        // hold the right amount when the answer arrives.
        Self().RemovePlayerThune(Core::Instance().tempStorage->clanCreationCost);
        Self().SetClan(created->clanGuid, true);
    } else {
        Announce::ErrorPopup();
    }
    // Fired after a failure too, with boolArg false, so that listeners learn of either outcome.
    Core::Instance().eventManager->FireEvent("ClanCreationResult", {.boolArg = created.has_value()});
}

void Answers::JoinClan_Callback(const ApiAnswer& a_answer)
{
    if (a_answer.Succeeded()) {
        Self().SetClan(a_answer.Field("clanGuid"), true);
        Announce::Event("OnClanJoined");
    } else if (a_answer.Is(403, "ClanIsPrivate") || a_answer.Is(403, "ClanMaxPlayerReached") ||
               a_answer.Is(403, "PlayerLevelTooLow")) {
        Announce::ErrorPopup("KEY_CLAN_FORBIDDEN_PRIVATE_CLAN");
    } else if (a_answer.HasResponse()) {
        // Reached by refusals other than the three above. When there was no response at all,
        // nothing is shown from here.
        Announce::ErrorPopup("KEY_CLAN_ERROR_UNABLE_JOIN");
    }
}

void Answers::DeleteClanMember_Callback(const ApiAnswer& a_answer)
{
    // Tested before the general failure, because this 403 is a failure as well and would otherwise
    // get the plain error popup.
    if (a_answer.Is(403, "PlayerIsLeader")) {
        Announce::ErrorPopup("KEY_CLAN_NEW_LEADER_REQUIRED");
    } else if (!a_answer.Succeeded()) {
        Announce::ErrorPopup();
    } else if (a_answer.Path(0) == kMe) {
        // An empty guid stands for no clan. When the path names another member, a success changes
        // nothing here.
        Self().SetClan({}, false);
        Announce::Event("OnClanQuit");
    }
}

void Answers::RetrieveClanInfo_Callback(const ApiAnswer& a_answer)
{
    UIManager& ui = *Core::Instance().uiManager;
    if (const auto info = a_answer.Read<RetrieveClanInfo_ResponseJson>()) {
        ManageClanInfo(*info);
    } else if (ui.IsPanelDisplayed(kClanPopup)) {
        // Captures the manager itself and not a local variable, so the closure can still run after
        // this function has returned.
        const auto hidePopup = [&ui](PopUpPanel::EResponse) { ui.HidePanel(kClanPopup); };
        Announce::Popup({.titleKey = "KEY_GENERIC_ERROR",
                         .messageKey = "KEY_CLAN_ERROR_UNABLE_TO_RETRIEVE_INFO",
                         .onResponse = {ui, hidePopup}});
    } else {
        Announce::ErrorPopup();
    }
}

void Answers::RetrieveClans_Callback(const ApiAnswer& a_answer)
{
    const auto found = a_answer.Read<RetrieveClans_ResponseJson>();
    // A readable body is not enough: a status other than 200 counts as a failure too.
    if (!found || a_answer.Status() != 200)
        Announce::ErrorPopup();
    else if (auto* tab = Core::Instance().uiManager->FindPanel<ClanTabView>("ClanTabPanel"))
        tab->UpdateClanList(found->clans);
}

void Answers::UpdateClan_Callback(const ApiAnswer& a_answer)
{
    if (!a_answer.Succeeded()) {
        Announce::ErrorPopup();
    } else if (Self().HasClan()) {
        Api().RequestAPI(EApiRequest::RetrieveClanInfo, {Self().clan->guid});
        Announce::Message("KEY_CLAN_UPDATED");
    }
}

void Answers::RetrieveChatHistory_Callback(const ApiAnswer& a_answer)
{
    const auto history = a_answer.Read<RetrieveChatHistory_ResponseJson>();
    if (!history || a_answer.Status() != 200) {
        Announce::ErrorPopup();
        return;
    }
    ChatManager& chat = *Core::Instance().chatManager;
    // Cleared only now that the new history is in hand. The failure above returns earlier and so
    // keeps the old lines.
    chat.Clear();
    for (const auto& line : history->messages)
        chat.AddMessage(line.playerGuid, line.nickname, line.message, line.timestamp,
                        ChatManager::Message::EType::Message);
    Core::Instance().tempStorage->chatHistoryRetrieved = true;
    chat.RequestChatPanelUpdate();
}

void Answers::SendChatMessage_Callback(const ApiAnswer& a_answer)
{
    // The player's own line enters the log only once the server has accepted it, with the text
    // from the answer and a timestamp of 0.
    if (a_answer.Succeeded())
        Core::Instance().chatManager->AddMessage(Self().Guid(), Self().Name(), a_answer.Field("message"), 0,
                                                 ChatManager::Message::EType::Message);
}

} // namespace cb
