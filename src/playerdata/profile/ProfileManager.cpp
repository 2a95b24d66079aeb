/*
 * Hands out shared profiles by guid, with the local player's kept apart from the map of other
 * players. Init has to run first, since AddProfile, GetProfile and Self all dereference
 * selfProfile.
 */
#include "playerdata/profile/ProfileManager.h"

#include "core/Core.h"
#include "playerdata/api/RequestSender.h"

namespace cb {

void ProfileManager::Init()
{
    selfProfile = std::make_shared<SelfProfile>();
}

std::shared_ptr<Profile> ProfileManager::AddProfile(const std::string& a_guid, bool a_autoRetrieveInfo)
{
    // The local player gets no map entry and no info request, even when a_autoRetrieveInfo is set.
    if (a_guid == selfProfile->Guid())
        return selfProfile;
    // The lookup inserts a null entry for a new guid, and the reference lets the next lines fill
    // it in place.
    auto& profile = m_profiles[a_guid];
    if (!profile)
        profile = std::make_shared<Profile>(a_guid);
    if (a_autoRetrieveInfo)
        Core::Instance().requestSender->RequestAPI(EApiRequest::RetrievePlayerInfo, {a_guid});
    return profile;
}

std::shared_ptr<Profile> ProfileManager::GetProfile(const std::string& a_guid) const
{
    if (a_guid == selfProfile->Guid())
        return selfProfile;
    // Uses find because the [] operator would add an entry for each unknown guid.
    const auto found = m_profiles.find(a_guid);
    return found == m_profiles.end() ? nullptr : found->second;
}

SelfProfile& Self()
{
    return *Core::Instance().profilManager->selfProfile;
}

} // namespace cb
