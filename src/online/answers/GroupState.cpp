/*
 * Brings the client's group in line with the server's, along one of two tracks. A spectator whose
 * main menu is open gets the separate spectator list, while everyone else gets the ordinary slots
 * through UpdateGroup. Losing the group therefore clears both.
 */
#include "online/answers/GroupState.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/SocialViews.h"

namespace cb {
namespace {

// Gives the main menu's view, or null when that panel is not found. It does not tell whether the
// player is a spectator.
SpectatorView* Spectating()
{
    return Core::Instance().uiManager->FindPanel<SpectatorView>("MainMenuTabPanel");
}

} // namespace

void ApplyGroupState(const RetrieveGroupInfo_ResponseJson& a_state)
{
    GroupManager& group = *Core::Instance().groupManager;
    // Comes first, because the flag chooses the track below.
    group.SetSpectatorMode(Contains(a_state.spectatorsGuid, Self().Guid()));
    ApplyGroupData(a_state.data);

    SpectatorView* view = Spectating();
    if (group.isSpectator && view) {
        // Emptied before it is filled, so that members who have left disappear.
        group.ClearGroupInSpectatorMode();
        for (const std::string& member : a_state.membersGuid)
            group.AddPlayerInSpectatorMode(member);
        group.SetGroupOwnerInSpectatorMode(a_state.ownerGuid);
        view->ShowSpectatorPanel(true);
        view->RefreshGroup();
        return;
    }
    if (view)
        view->ShowSpectatorPanel(false);
    group.UpdateGroup(a_state.ownerGuid, a_state.inviteCode, a_state.spectateCode, a_state.membersGuid,
                      a_state.pendingGuid);
}

void ApplyGroupData(std::string_view a_json)
{
    // Text that cannot be parsed is passed over in silence.
    if (const auto data = TryFromJson<GroupData_MessageJson>(a_json); data && data->selectedMatch)
        Core::Instance().tempStorage->SetSelectedMatchName(*data->selectedMatch, EMatchType::Battle);
}

void ApplyGroupLoss()
{
    GroupManager& group = *Core::Instance().groupManager;
    // Has to run before the flag that it tests is reset below.
    if (SpectatorView* view = Spectating(); view && group.isSpectator)
        view->ShowSpectatorPanel(false);
    group.SetSpectatorMode(false);
    group.ClearGroupInSpectatorMode();
    // A spectator has slots too, when an update came during a match.
    group.Clear();
    group.CallOnGroupUpdated();
}

} // namespace cb
