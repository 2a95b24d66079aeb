/*
 * Turns the notifier's messages into changes of the player's state, follow-up API requests and
 * announcements. A table maps each type name to a function that takes the raw text. Most entries
 * are instances of Handle, which parses the record named by the handler's parameter and calls the
 * handler only if that worked. The handlers keep no state of their own but work on the managers in
 * Core, and those that change the clan first check that the player has one.
 */
#include "online/notifier/NotifierMessages.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/modes/ModeManager.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "online/ApiManager.h"
#include "online/answers/GroupState.h"
#include "online/answers/MatchAnswers.h"
#include "online/notifier/NotifierRecords.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

// Callers test the result before use, since a message can name a player whose profile isn't there.
std::shared_ptr<Profile> KnownProfile(const std::string& a_guid)
{
    return Core::Instance().profilManager->GetProfile(a_guid);
}

void SetRole(const std::string& a_guid, EClanRole a_role)
{
    if (const auto profile = KnownProfile(a_guid))
        profile->clanRole = a_role;
}

// The player's own lines are added by the answer to their sending.
void OnClanChat(const ClanChat_MessageJson& a_message)
{
    // A line from a sender without a profile is dropped, because the chat entry needs their name.
    if (const auto sender = KnownProfile(a_message.from); sender && a_message.from != Self().Guid())
        Core::Instance().chatManager->AddMessage(a_message.from, sender->Name(), a_message.content, a_message.timestamp,
                                                 ChatManager::Message::EType::Message);
}

// A stranger joins the list only once the answer about them has come.
void OnClanJoin(const ClanJoin_MessageJson& a_message)
{
    if (!Self().HasClan())
        return;
    const auto profile = Core::Instance().profilManager->AddProfile(a_message.joiningPlayerGuid, true);
    // Set before the check below, so that a profile still waiting for its data already carries the
    // clan.
    profile->clanGuid = Self().clan->guid;
    // A player's own record tells nothing of their stars: the clan's answer brings them and the new total.
    Api().RequestAPI(EApiRequest::RetrieveClanInfo, {Self().clan->guid});
    if (!profile->initialized)
        return;
    Self().clan->AddMember(profile->Guid());
    Announce::Event("Self_ClanUpdate");
}

void OnClanKicked()
{
    if (!Self().HasClan())
        return;
    // The clan goes before the event, so that listeners who look at Self() find the new state.
    Self().SetClan({}, false);
    Announce::Event("OnClanQuit");
}

void OnClanLeaderUpdate(const ClanLeaderUpdate_MessageJson& a_message)
{
    if (!Self().HasClan())
        return;
    // One message changes two roles. Either change is skipped if that player has no profile here.
    SetRole(a_message.newLeader, EClanRole::Leader);
    SetRole(a_message.oldLeader, EClanRole::Lieutenant);
    Announce::Event("Self_ClanUpdate");
}

void OnClanLeave(const ClanLeave_MessageJson& a_message)
{
    if (!Self().HasClan())
        return;
    Self().clan->RemoveMember(a_message.leavingPlayerGuid);
    Announce::Event("Self_ClanUpdate");
}

void OnClanRoleUpdate(const ClanRoleUpdate_MessageJson& a_message)
{
    if (!Self().HasClan())
        return;
    SetRole(a_message.memberGuid, a_message.newClanRole);
    Announce::Event("Self_ClanUpdate");
}

void OnGroupInvitation(const GroupInvitation_MessageJson& a_message)
{
    // An invitation that names this player as its sender isn't listed.
    if (a_message.senderGuid != Self().Guid())
        Core::Instance().groupManager->AddInvitation(a_message.senderGuid, a_message.invitationCode);
}

void OnGroupInvitationCancelled(const GroupInvitation_MessageJson& a_message)
{
    Core::Instance().groupManager->RemoveInvitationByInviteCode(a_message.invitationCode);
}

void OnGroupMatchmakingStarted(const Matchmaking_MessageJson& a_message)
{
    // Kept so that EndMatchmaking can tell whether later news is about this matchmaking.
    Core::Instance().tempStorage->matchmakingGuid = a_message.guid;
    Core::Instance().tempStorage->SetWaitingMatchmaking(true);
    Announce::Message("KEY_MATCH_GROUP_START_MATCHMAKING");
}

void OnGroupOwnerUpdate(const GroupOwnerUpdate_MessageJson& a_message)
{
    Core::Instance().groupManager->SetGroupOwner(a_message.newOwnerGuid);
    Core::Instance().groupManager->CallOnGroupUpdated();
}

void OnLeagueUpdate(const LeagueUpdate_MessageJson& a_message)
{
    const auto league = Self().GetLeagueData(a_message.leagueName);
    if (!league)
        return;
    // Points first, then the cache, then the event, so that listeners don't read old values.
    league->points = a_message.newPoints;
    league->RefreshCache();
    Announce::Event("RefreshLeagueData");
}

void OnMaintenanceIn(const MaintenanceIn_MessageJson& a_message)
{
    Core::Instance().maintenancePanel->SetMaintenanceTime(a_message.seconds);
}

void OnMaintenanceStarted()
{
    Core::Instance().maintenancePanel->SetMaintenanceActive(true);
}

// False when the news is about another matchmaking than the one that runs.
bool EndMatchmaking(const std::string& a_guid)
{
    TempStorage& storage = *Core::Instance().tempStorage;
    // With no guid stored, any news is accepted. With "m1" stored, news about "m2" changes nothing
    // and returns false, while news about "m1" clears the guid and the waiting flag.
    if (!storage.matchmakingGuid.empty() && storage.matchmakingGuid != a_guid)
        return false;
    storage.matchmakingGuid.clear();
    storage.SetWaitingMatchmaking(false);
    return true;
}

void OnMatchmakingCancelled(const Matchmaking_MessageJson& a_message)
{
    // The result is ignored because a cancellation shows no message, whether it matched or not.
    EndMatchmaking(a_message.guid);
}

void OnMatchmakingFailed(const Matchmaking_MessageJson& a_message)
{
    // A failure of some other matchmaking must not raise a popup. The reason from the message
    // serves as the text key.
    if (EndMatchmaking(a_message.guid))
        Announce::Popup({.titleKey = "KEY_GENERIC_ERROR", .messageKey = a_message.reason, .height = 200});
}

void OnMatchmakingCompleted(const MatchmakingCompleted_MessageJson& a_message)
{
    // In another mode the message is dropped before anything changes, so the stored guid stays as
    // well.
    if (!Core::Instance().modeManager->IsInMode("StartMode"))
        return;
    Core::Instance().tempStorage->matchmakingGuid.clear();
    // The mode changes only if the token parses; otherwise the player stays in StartMode, with the
    // guid already cleared.
    if (Api().ParseGameToken(a_message.token, a_message.isSpectator))
        Core::Instance().modeManager->ChangeMode("GameMode", "");
}

void OnMatchmakingConfirm()
{
    if (Core::Instance().modeManager->IsInMode("StartMode"))
        Api().RequestAPI(EApiRequest::ConfirmMatchmaking);
}

void OnNewPendingGains()
{
    // The message carries no record, so the gains have to be asked for.
    Api().RequestAPI(EApiRequest::ClaimPendingRewards);
}

void OnPlayerMatchmakingStarted(const Matchmaking_MessageJson& a_message)
{
    // This one criteria raises no suggestion; any other is passed to the listeners as the event's
    // string.
    if (a_message.criteria != "Team_1vsE")
        Core::Instance().eventManager->FireEvent("OnMatchmakingSuggestion", {.strArg = a_message.criteria});
}

// One body for two types: the table uses false for PLAYER_OFFLINE and true for PLAYER_ONLINE. The
// clan event goes out even if the player has no profile here.
template <bool Online>
void OnPlayerStatus(const PlayerStatus_MessageJson& a_message)
{
    if (const auto profile = KnownProfile(a_message.playerGuid))
        profile->SetOnlineStatus(Online);
    if (Self().HasClan())
        Announce::Event("Self_ClanUpdate");
}

// For handlers without a record. The text isn't looked at, so its content can't stop the handler.
void Call(void (*a_handler)(), std::string_view)
{
    a_handler();
}

// Record is deduced from the handler's parameter, so the signature alone decides what gets parsed.
template <class Record>
void Call(void (*a_handler)(const Record&), std::string_view a_data)
{
    if (const auto record = TryFromJson<Record>(a_data))
        a_handler(*record);
}

// Reads the record that the handler takes, if it takes one.
template <auto Handler>
void Handle(std::string_view a_data)
{
    // The handler's type picks the overload at compile time. As the handler is a template
    // argument, each instance is a plain function that fits MessageType::handle.
    Call(Handler, a_data);
}

struct MessageType {
    std::string_view name;
    // Gets the text unparsed. ApplyGroupData stands in the table without Handle and so does its
    // own reading.
    void (*handle)(std::string_view a_data);
};

// The socket itself deals with PING and the two errors, and MATCHMAKING_UPDATE needs nothing.
constexpr MessageType kTypes[] = {
    {"CLAN_CHAT", Handle<OnClanChat>},
    {"CLAN_JOIN", Handle<OnClanJoin>},
    {"CLAN_KICKED", Handle<OnClanKicked>},
    {"CLAN_LEADER_UPDATE", Handle<OnClanLeaderUpdate>},
    {"CLAN_LEAVE", Handle<OnClanLeave>},
    {"CLAN_ROLE_UPDATE", Handle<OnClanRoleUpdate>},
    {"GROUP_DATA_UPDATE", ApplyGroupData},
    {"GROUP_DELETE", Handle<ApplyGroupLoss>},
    {"GROUP_INVITATION", Handle<OnGroupInvitation>},
    {"GROUP_INVITATION_CANCELLED", Handle<OnGroupInvitationCancelled>},
    {"GROUP_KICKED", Handle<ApplyGroupLoss>},
    {"GROUP_MATCHMAKING_STARTED", Handle<OnGroupMatchmakingStarted>},
    {"GROUP_OWNER_UPDATE", Handle<OnGroupOwnerUpdate>},
    {"GROUP_UPDATE", Handle<ApplyGroupState>},
    {"LEAGUE_UPDATE", Handle<OnLeagueUpdate>},
    {"MAINTENANCE_IN", Handle<OnMaintenanceIn>},
    {"MAINTENANCE_STARTED", Handle<OnMaintenanceStarted>},
    {"MATCHMAKING_CANCELLED", Handle<OnMatchmakingCancelled>},
    {"MATCHMAKING_COMPLETED", Handle<OnMatchmakingCompleted>},
    {"MATCHMAKING_CONFIRM", Handle<OnMatchmakingConfirm>},
    {"MATCHMAKING_FAILED", Handle<OnMatchmakingFailed>},
    {"NEW_PENDING_GAINS", Handle<OnNewPendingGains>},
    {"PLAYER_MATCHMAKING_STARTED", Handle<OnPlayerMatchmakingStarted>},
    {"PLAYER_OFFLINE", Handle<OnPlayerStatus<false>>},
    {"PLAYER_ONLINE", Handle<OnPlayerStatus<true>>},
};

} // namespace

// Looks for the exact type name. Adding a message type takes a handler and a line in the table;
// nothing changes here.
void HandleNotifierMessage(std::string_view a_type, std::string_view a_data)
{
    if (const MessageType* type = FindBy(kTypes, a_type, &MessageType::name))
        type->handle(a_data);
}

} // namespace cb
