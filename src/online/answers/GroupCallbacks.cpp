/*
 * Handles the answers to the player's own moves on the group. A refusal leads to
 * RetrieveGroupInfo, whose answer goes through ApplyGroupState and corrects the client's picture.
 * Creating a group is the one success that builds state here: the group is set up from the
 * returned codes, and then the invitation that waited for it goes out.
 */
#include "core/Core.h"
#include "online/ApiManager.h"
#include "online/answers/Callbacks.h"
#include "online/answers/GroupState.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

constexpr std::string_view kAlreadyInGroup = "KEY_GROUP_FORBIDDEN_ACTION_ALREADY_IN_GROUP";
constexpr std::string_view kInvalid = "KEY_GROUP_FORBIDDEN_ACTION_INVALID";

// A refusal suggests that the client's picture of the group is out of date.
void AskForGroupAgain()
{
    Api().RequestAPI(EApiRequest::RetrieveGroupInfo);
}

} // namespace

void Answers::AcceptGroupInvitation_Callback(const ApiAnswer& a_answer)
{
    // Without a response there is no refusal to explain, so the group is not asked for again
    // either.
    if (a_answer.Succeeded() || !a_answer.HasResponse())
        return;
    a_answer.ShowFailure({{403, "", "KEY_GROUP_FORBIDDEN_ACTION_GROUP_IN_MATCH"},
                          {400, "AlreadyInAnotherGroup", kAlreadyInGroup},
                          {400, "AlreadyInGroup", kAlreadyInGroup},
                          {400, "GroupIsFull", "KEY_GROUP_FORBIDDEN_ACTION_FULL"},
                          {400, "InvalidInvite", kInvalid},
                          {400, "InvalidGroup", kInvalid}},
                         "");
    // These three mean that the invitation can no longer be used. After the other refusals, such
    // as AlreadyInGroup, it stays in the list.
    if (a_answer.Is(400, "GroupIsFull") || a_answer.Is(400, "InvalidInvite") || a_answer.Is(400, "InvalidGroup"))
        Core::Instance().groupManager->RemoveInvitationByInviteCode(a_answer.Field("invitationCode"));
    AskForGroupAgain();
}

void Answers::JoinGroupAsSpectator_Callback(const ApiAnswer& a_answer)
{
    if (a_answer.Succeeded() || !a_answer.HasResponse())
        return;
    a_answer.ShowFailure({
        {400, "InvalidCode", kInvalid},
        {400, "InvalidGroup", kInvalid},
        {400, "AlreadyInGroup", kAlreadyInGroup},
        {400, "AlreadyInAnotherGroup", kAlreadyInGroup},
        {400, "AlreadySpectating", "KEY_GROUP_FORBIDDEN_ACTION_ALREADY_SPECTATING"},
        {400, "", ""},
    });
    AskForGroupAgain();
}

void Answers::CreateGroup_Callback(const ApiAnswer& a_answer)
{
    const auto codes = a_answer.Read<CreateGroup_ResponseJson>();
    if (!codes) {
        AskForGroupAgain();
        return;
    }
    GroupManager& group = *Core::Instance().groupManager;
    group.SetInvitationCodes(codes->inviteCode, codes->spectatorCode);
    group.SetGroupOwner(Self().Guid());
    // The owner takes a full slot before the update is announced, so listeners find the group
    // complete.
    group.AddPlayer(Self().Guid(), GroupManager::Slot::EState::Full);
    group.CallOnGroupUpdated();
    // The invitation needs an existing group, so it waits until now. An empty guid means that
    // nobody is to be invited.
    if (const std::string guest = Core::Instance().tempStorage->playerToInviteAfterGroupCreation; !guest.empty())
        group.RequestInvitePlayer(guest);
}

void Answers::ChangeGroup_Callback(const ApiAnswer& a_answer)
{
    // Unlike the two joins above, this asks again even when there was no response.
    if (!a_answer.Succeeded())
        AskForGroupAgain();
}

// The answer "{}" means no group.
void Answers::RetrieveGroupInfo_Callback(const ApiAnswer& a_answer)
{
    // An empty object leaves ownerGuid empty, so such a state is not applied.
    if (const auto state = a_answer.Read<RetrieveGroupInfo_ResponseJson>(); state && !state->ownerGuid.empty())
        ApplyGroupState(*state);
}

} // namespace cb
