/*
 * Holds one player in a list row and opens that player's card on a click. ShowProfile fills the
 * widgets and stores the profile, OnItemClicked reads it, and OnDisable lets go of it. Two free
 * functions help the lists themselves, by looking up profiles and by collecting guids.
 */
#include "screens/menu/player/PlayerRow.h"

#include "core/Core.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/player/OnlineStatusView.h"
#include "screens/menu/player/PlayerInfoPopupPanel.h"

namespace cb {

void PlayerRow::Describe(Type<PlayerRow>& a_type)
{
    a_type.Field("playerName", &PlayerRow::playerName);
    a_type.Field("profileAvatar", &PlayerRow::profileAvatar);
    a_type.Optional("onlineStatus", &PlayerRow::onlineStatus);
    a_type.Action("OnItemClicked", &PlayerRow::OnItemClicked);
}

void PlayerRow::ShowProfile(const std::shared_ptr<Profile>& a_profile)
{
    // The profile must not be null here; a row is emptied through OnDisable.
    playerName->SetLiteral(a_profile->Name());
    profileAvatar->SetProfile(*a_profile);
    if (onlineStatus)
        onlineStatus->Follow(a_profile);
    m_profile = a_profile;
}

void PlayerRow::OnDisable()
{
    // A hidden row would otherwise keep the profile alive and stay connected to its status signal.
    // Once shown again, it has to be filled anew before a click does anything.
    m_profile = nullptr;
    if (onlineStatus)
        onlineStatus->Follow(nullptr);
}

void PlayerRow::OnItemClicked()
{
    if (m_profile)
        PlayerInfoPopupPanel::Open(m_profile->Guid());
}

std::shared_ptr<Profile> FindOrRequestProfile(const std::string& a_guid)
{
    ProfileManager& profiles = *Core::Instance().profilManager;
    const std::shared_ptr<Profile> profile = profiles.GetProfile(a_guid);
    // A profile that exists but is not initialized yet is not added again; the caller gets null
    // until it is.
    if (!profile)
        profiles.AddProfile(a_guid, true);
    // The pointer was read before AddProfile, so the call that makes the request returns null in
    // any case.
    return profile && profile->initialized ? profile : nullptr;
}

// Keeps order and duplicates, so that entry 2 of the result belongs to entry 2 of the input. Null
// entries are not allowed.
std::vector<std::string> GuidsOf(const std::vector<std::shared_ptr<Profile>>& a_profiles)
{
    std::vector<std::string> guids;
    for (const std::shared_ptr<Profile>& profile : a_profiles)
        guids.push_back(profile->Guid());
    return guids;
}

} // namespace cb
