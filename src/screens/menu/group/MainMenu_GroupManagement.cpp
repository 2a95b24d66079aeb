/*
 * Draws the group bar from the GroupManager's state and redraws it on its signals.
 * UpdatePlayerList sets the player's own crown and quit button, then gives each slot of the bar a
 * seat. UpdateInvitationPopups puts at most one speech bubble in the bar, on the first empty slot.
 * It reads the states that UpdatePlayerList has set, so bubbles follow what the slots show and not
 * the group's own list.
 */
#include "screens/menu/group/MainMenu_GroupManagement.h"

#include "core/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/AnchoredRect.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/group/MainMenu_GroupPlayerSlot.h"
#include "screens/menu/group/SeatBubble.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "screens/menu/home/MainMenu_PlayerInfo.h"
#include "screens/menu/player/PlayerRow.h"

#include <algorithm>

namespace cb {
namespace {

constexpr float kScaleSeconds = 0.5f;

void ScaleInOrOut(Node& a_node, bool a_isShown)
{
    // Stops a scale still under way, so that two tweens don't pull the node to different ends when
    // the state flips within half a second.
    KillTweens(a_node);
    TweenScale(a_node, a_isShown ? 1.0f : 0.0f, kScaleSeconds);
}

void ShowCrown(ClipPlayer& a_crown, bool a_isShown)
{
    a_crown.SetEnabled(a_isShown);
    ScaleInOrOut(a_crown.GetNode(), a_isShown);
}

// A player of whom nothing is known yet is asked for; the answer draws the bar again.
void ShowSeat(MainMenu_GroupPlayerSlot& a_slot, const GroupManager::Slot& a_seat)
{
    const Core& core = Core::Instance();
    const std::shared_ptr<Profile> profile =
        a_seat.playerGuid.empty() ? nullptr : FindOrRequestProfile(a_seat.playerGuid);
    // The profile goes in before the state, because SetState drops it again for an empty seat. A
    // member whose profile has not arrived is drawn as Empty, whatever the seat's own state.
    a_slot.SetProfile(profile);
    a_slot.SetState(profile ? a_seat.state : GroupManager::Slot::EState::Empty);
    ShowCrown(*a_slot.leaderIconAnim, profile && a_seat.playerGuid == core.groupManager->groupOwnerGuid);
}

std::optional<SeatBubble::Speech> InvitationSpeech()
{
    const Core& core = Core::Instance();
    const int count = core.groupManager->GetInvitationCount();
    // Several invitations are told as a number. One alone names its sender, and gives no speech
    // until that profile is known.
    if (count > 1)
        return SeatBubble::Speech{"KEY_GROUP_INVITATIONS_RECEIVED", std::to_string(count)};
    if (count == 0)
        return std::nullopt;
    const auto inviter = core.profilManager->GetProfile(core.groupManager->GetLastInvitationPlayerGuid());
    if (!inviter)
        return std::nullopt;
    return SeatBubble::Speech{"KEY_GROUP_PLAYER_INVITES_YOU", Literal(inviter->Name())};
}

} // namespace

void MainMenu_GroupManagement::Describe(Type<MainMenu_GroupManagement>& a_type)
{
    a_type.Field("selfPlayerSlot", &MainMenu_GroupManagement::selfPlayerSlot);
    a_type.Field("groupPlayerSlots", &MainMenu_GroupManagement::groupPlayerSlots);
    a_type.Action("OnQuitGroupClicked", &MainMenu_GroupManagement::OnQuitGroupClicked);
}

void MainMenu_GroupManagement::OnStart()
{
    GroupManager& group = *Core::Instance().groupManager;
    group.OnGroupUpdatedAction.Connect(*this, &MainMenu_GroupManagement::UpdatePlayerList);
    group.OnInvitationsUpdatedAction.Connect(*this, &MainMenu_GroupManagement::UpdateInvitationPopups);
    if (group.isSpectator)
        Require(MainMenuTabPanel::Find()).ShowSpectatorPanel(true);
    else
        UpdatePlayerList();
}

void MainMenu_GroupManagement::UpdatePlayerList()
{
    const GroupManager& group = *Core::Instance().groupManager;
    ScaleInOrOut(selfPlayerSlot->quitGroupButtonTrsf->GetNode(), group.HasGroup());
    ShowCrown(*selfPlayerSlot->leaderIconAnim, group.HasGroup() && group.IsLeader());

    std::vector<GroupManager::Slot> seats;
    if (group.HasGroup()) {
        std::ranges::copy_if(group.GetAllSlots(), std::back_inserter(seats),
                             [](const GroupManager::Slot& a_seat) { return a_seat.playerGuid != Self().Guid(); });
    }
    // Pads the list with default seats, or cuts it, to the number of slots, so that both share an
    // index. With three slots and a group that lists only us and one other, one seat is copied and
    // two are added, which show as empty.
    seats.resize(groupPlayerSlots.size());
    for (size_t index = 0; index < seats.size(); ++index)
        ShowSeat(*groupPlayerSlots[index], seats[index]);
}

void MainMenu_GroupManagement::UpdateInvitationPopups()
{
    std::optional<SeatBubble::Speech> speech = InvitationSpeech();
    for (MainMenu_GroupPlayerSlot* slot : groupPlayerSlots) {
        const bool isEmpty = slot->CurrentState() == GroupManager::Slot::EState::Empty;
        // The first empty slot takes the speech and leaves nullopt for the rest. Taken slots get
        // nullopt too, which closes a bubble left from before.
        slot->infoPopover->SetPopover(isEmpty ? std::exchange(speech, std::nullopt) : std::nullopt);
    }
}

void MainMenu_GroupManagement::OnQuitGroupClicked()
{
    const Core& core = Core::Instance();
    // Quitting is a request to exclude oneself, and is refused while matchmaking waits.
    if (core.tempStorage->WaitingMatchmaking())
        Announce::Message("KEY_GROUP_FORBIDDEN_ACTION_QUIT_MATCHMAKING");
    else
        core.groupManager->RequestPlayerExclusion(Self().Guid());
}

} // namespace cb
