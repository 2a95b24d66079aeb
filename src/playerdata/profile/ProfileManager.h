// The local player's profile, and those of the other players met during the run.
#pragma once

#include "core/Manager.h"
#include "playerdata/profile/SelfProfile.h"

#include <map>
#include <memory>
#include <string>

namespace cb {

class ProfileManager : public Manager {
public:
    void Init() override;

    // The profile of that guid, made if need be; the server fills it later when asked to.
    std::shared_ptr<Profile> AddProfile(const std::string& a_guid, bool a_autoRetrieveInfo);
    // Null for a player who is not known.
    std::shared_ptr<Profile> GetProfile(const std::string& a_guid) const;
    void DeleteProfile(const std::string& a_guid) { m_profiles.erase(a_guid); }

    std::shared_ptr<SelfProfile> selfProfile;

private:
    std::map<std::string, std::shared_ptr<Profile>> m_profiles;
};

// The local player.
SelfProfile& Self();

} // namespace cb
