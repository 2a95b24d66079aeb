/*
 * Applies the answers about the account, the login and the player's state to the profile, the
 * inventory and the managers. A body that cannot be read leaves the profile and the inventory as
 * they were, but a failed login, link or account creation is still acted on, because somebody is
 * waiting for its end. A token answer that succeeds stores the token, ends the login routine and
 * calls SyncAllData, whose answers in part come back here. Where a kind serves the player and
 * others, the first part of the request's path tells them apart: kMe is the player.
 */
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/panels/UIManager.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/base/Time.h"
#include "engine/storage/Storage.h"
#include "online/ApiManager.h"
#include "online/account/AccountManager.h"
#include "online/answers/AccountAnswers.h"
#include "online/answers/Callbacks.h"
#include "online/notifier/WebSocketManager.h"
#include "online/supervisor/NetDirector.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/SocialViews.h"

#include <fmt/format.h>

namespace cb {
namespace {

// Nothing is replaced without the player's word: the stored account may be recoverable.
void AskAboutLostAccount()
{
    NetDirector& director = *Core::Instance().netDirector;
    director.RequestApiToken(false);
    // Any answer but Valid calls RequestApiToken(true), the counterpart of the false above. Valid
    // leaves the next step to CreateUser_Callback. Capturing the reference by reference binds to
    // the manager itself, so the lambda outlives this function without harm.
    const auto onResponse = [&director](PopUpPanel::EResponse a_response) {
        if (a_response == PopUpPanel::EResponse::Valid)
            Api().RequestAPI(EApiRequest::CreateUser);
        else
            director.RequestApiToken(true);
    };
    Announce::Question("KEY_OPTIONS_NO_ACCOUNT", 600, 300, {director, onResponse});
}

void ApplyPublicInfo(Profile& a_profile, const RetrievePlayerInfo_ResponseJson& a_info)
{
    a_profile.SetName(a_info.nickname);
    a_profile.creationTime = a_info.creationTime;
    a_profile.SetLevel(a_info.currentExp);
    a_profile.SetAvatarFrame(a_info.avatarFrame);
    a_profile.SetAvatarPortrait(a_info.avatarPortrait);
    a_profile.clanGuid = a_info.clan.guid;
    a_profile.clanName = a_info.clan.name;
    a_profile.clanBlazon = ClanBlazon::GenerateFromJson(a_info.clan.blazon);
    // Last, so that a profile is not marked as initialised while half its fields are still old.
    a_profile.MarkAsInitialized();
}

// Another player's profile shows in the clan, in the group and in the group being watched.
void RefreshWhereShown(Profile& a_profile, bool a_online)
{
    Core& core = Core::Instance();
    // Only a member of the player's own clan gets an online status here.
    if (Self().HasClan() && a_profile.clanGuid == Self().clan->guid) {
        a_profile.SetOnlineStatus(a_online);
        Self().clan->AddMember(a_profile.Guid());
        Announce::Event("Self_ClanUpdate");
    }
    if (core.groupManager->HasGroup() && core.groupManager->ContainPlayer(a_profile.Guid()))
        core.groupManager->CallOnGroupUpdated();
    // The panel may not exist, and it is refreshed only while the player watches a group as a
    // spectator.
    if (auto* home = core.uiManager->FindPanel<SpectatorView>("MainMenuTabPanel");
        home && core.groupManager->isSpectator)
        home->RefreshGroup();
}

} // namespace

void Answers::CreateUser_Callback(const ApiAnswer& a_answer)
{
    const auto identity = a_answer.Read<Credentials_ResponseJson>();
    // An identity with either half missing is treated like no answer: the stored credentials stay,
    // and the maintenance panel shows instead.
    if (!identity || identity->guid.empty() || identity->password.empty()) {
        Core::Instance().maintenancePanel->SetMaintenanceActive(true);
        return;
    }
    // Stored before the services are asked for, since the token request reads them from the
    // profile.
    Self().SetCredentials(identity->guid, identity->password);
    Core::Instance().netDirector->RequestOnlineServices();
}

void Answers::RetrieveApiToken_Callback(const ApiAnswer& a_answer)
{
    Core& core = Core::Instance();
    const auto login = a_answer.Read<RetrieveApiToken_ResponseJson>();
    if (login)
        Api().apiToken = ApiToken::Parse(login->token);
    // Covers a body that cannot be read as well as one whose token does not hold.
    if (!login || !Api().HasValidApiToken()) {
        Logger::Log("Retrieve ApiToken Failed !");
        // Only these two statuses raise the question of a lost account; other failures just end
        // the login.
        if (a_answer.Status() == 404 || a_answer.Status() == 401)
            AskAboutLostAccount();
        // Fail also sets the link preference to 0, so the next attempt uses the stored credentials
        // instead of the games service.
        core.accountManager->AuthWithAccount(AccountManager::EStep::Fail);
        return;
    }

    // A login through the games service may bring the credentials of its own account. Both must be
    // there, so that half a pair never overwrites a whole one.
    if (!login->guid.empty() && !login->password.empty())
        Self().SetCredentials(login->guid, login->password);
    Self().oldPlayer = login->oldPlayer;
    Self().identifier = login->identifier;
    Self().SetName(login->nickname);
    // Clears tryToAuth; while that is set, IsRetrievingApiToken stays true and RetrieveApiToken
    // would not start again. The event comes last, when listeners find the token, the name and the
    // requests in place.
    core.accountManager->AuthWithAccount(AccountManager::EStep::Success);
    Api().SyncAllData();
    core.eventManager->FireEvent("OnApiTokenRetrieved", {.boolArg = true});
}

void Answers::RetrieveGamedataHashes_Callback(const ApiAnswer& a_answer)
{
    Api().gamedata.OnHashesAnswer(a_answer);
}

void Answers::RetrieveGamedata_Callback(const ApiAnswer& a_answer)
{
    Api().gamedata.OnKindAnswer(a_answer);
}

void Answers::LinkStoreAccount_Callback(const ApiAnswer& a_answer)
{
    Core::Instance().accountManager->OnLinkAccountResult(a_answer.Succeeded());
}

// A 404 is a look-up that worked, and found no account.
void Answers::RetrieveUserAccount_Callback(const ApiAnswer& a_answer)
{
    const auto identity = a_answer.Read<Credentials_ResponseJson>();
    // A 404 thus arrives as a success with two empty strings, which leads on to linking, while any
    // other failure ends the link.
    Core::Instance().accountManager->OnRetrieveAccountResult(
        identity || a_answer.Status() == 404, identity ? identity->guid : "", identity ? identity->password : "");
}

void Answers::RetrieveNotifierAddress_Callback(const ApiAnswer& a_answer)
{
    if (const auto notifier = a_answer.Read<RetriveNotifierAddress_ResponseJson>())
        Core::Instance().webSocketManager->OpenWebSocket(WebSocketManager::kNotifier, notifier->notifierAddress);
}

void Answers::UpdateNickname_Callback(const ApiAnswer& a_answer)
{
    if (!a_answer.Succeeded())
        return;
    Self().SetName(a_answer.Field("nickname"));
    // Only on success, so a refused name leaves the mark of a generated one.
    Prefs().SetInt("AutogeneratedNickname", 0);
}

void Answers::UpdatePortrait_Callback(const ApiAnswer& a_answer)
{
    if (!a_answer.Succeeded())
        return;
    Self().SetAvatarFrame(a_answer.Field("frame"));
    Self().SetAvatarPortrait(a_answer.Field("portrait"));
}

void Answers::RetrievePlayerInfo_Callback(const ApiAnswer& a_answer)
{
    const auto info = a_answer.Read<RetrievePlayerInfo_ResponseJson>();
    if (!info)
        return;
    if (a_answer.Path(0) == kMe) {
        Self().SetClan(info->clan.guid, true);
        Self().UpdatePlayerExperience(info->currentExp);
        GameUtility::SetCurrentRewardExp(info->currentRewardExp);
        ApplyPublicInfo(Self(), *info);
    } else if (const auto profile = Core::Instance().profilManager->GetProfile(a_answer.Path(0))) {
        // A profile that the manager does not give is not created here; the answer is dropped.
        ApplyPublicInfo(*profile, *info);
        RefreshWhereShown(*profile, info->online);
    }
}

void Answers::RetrievePlayerLeagues_Callback(const ApiAnswer& a_answer)
{
    const auto standings = a_answer.Read<RetrievePlayerLeagues_ResponseJson>();
    if (!standings)
        return;
    if (a_answer.Path(0) == kMe) {
        // Stamped for the player's own leagues only, so that looking at somebody else's does not
        // pass for a refresh.
        Core::Instance().tempStorage->lastLeagueDataUpdate = Time::RealSeconds();
        Self().SetLeagueData(standings->leagues);
    } else if (const auto profile = Core::Instance().profilManager->GetProfile(a_answer.Path(0))) {
        profile->SetLeagueData(standings->leagues);
    }
}

void Answers::RetrievePlayerResources_Callback(const ApiAnswer& a_answer)
{
    const auto resources = a_answer.Read<RetrievePlayerResources_ResponseJson>();
    if (!resources)
        return;
    InventoryManager& inventory = *Core::Instance().inventoryManager;
    Core::Instance().cardManager->SetCardPieces(resources->cardPieces);
    inventory.SetLifeRegenSpeed(resources->life.regenInterval);
    inventory.SetMaxLife(resources->life.max);
    // Turns the remaining span into a clock time: with the clock at 1000 and nextRegenIn at 90,
    // the next life is due at 1090.
    inventory.SetLife(resources->life.value, Time::RealSeconds() + resources->life.nextRegenIn);
    // A booster that the answer does not list keeps its old quantity.
    for (const auto& [name, count] : resources->boosters)
        if (const auto item = inventory.GetItem(name))
            item->SetQuantity(count);
    // Last, because its event is the one on which screens read all of the above.
    Self().UpdatePlayerResources(resources->thune, resources->mojo);
}

void Answers::SendBugReport_Callback(const ApiAnswer& a_answer)
{
    if (a_answer.Succeeded()) {
        Announce::Popup({.titleKey = "KEY_GENERIC_SUCCESS", .messageKey = "KEY_BUG_REPORT_SENT"});
        return;
    }
    if (!a_answer.HasResponse())
        return;
    Logger::Log(fmt::format("(#{}) {}", a_answer.Status(), a_answer.StatusMessage()));
    // The fields are copied, because the answer is gone by the time the player presses retry. A
    // retry ends in this callback again, so it can be repeated for as long as the server refuses.
    const auto onResponse = [fields = a_answer.Fields()](PopUpPanel::EResponse a_response) {
        if (a_response == PopUpPanel::EResponse::Valid)
            Api().RequestAPI(EApiRequest::SendBugReport, {}, fields);
    };
    Announce::Popup({.titleKey = "KEY_GENERIC_ERROR",
                     .messageKey = "KEY_BUG_REPORT_FAIL",
                     .validKey = "KEY_GENERIC_RETRY",
                     .cancelKey = "KEY_GENERIC_CANCEL",
                     .onResponse = {Api(), onResponse}});
}

} // namespace cb
