// The local player: the identity kept on the device, experience, currencies, avatars and clan.
#pragma once

#include "playerdata/clan/Clan.h"
#include "playerdata/profile/Profile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

// Each environment keeps an identity of its own. Every change is announced by a "Self_..." event.
class SelfProfile : public Profile {
public:
    SelfProfile();

    // The guid is empty while the device holds no account. The password is sealed at rest, and reads as empty when it
    // cannot be unsealed.
    void SetCredentials(const std::string& a_guid, const std::string& a_password);
    std::string Password() const;

    std::string FrameName() const;
    std::string PortraitName() const;
    // The last level that the level-up screen has shown.
    int LastLevelNotified() const;
    void SetLastLevelNotified(int a_level);

    void SetName(const std::string& a_name) override;
    void SetAvatarFrame(const std::string& a_name) override;
    void SetAvatarPortrait(const std::string& a_name) override;
    // The player is always online to themselves.
    void SetOnlineStatus(bool a_online) override;

    void UpdatePlayerExperience(uint32_t a_experience);
    void UpdatePlayerResources(uint32_t a_thune, uint32_t a_mojo);
    // These mirror what the server has just done; a balance stops at 0.
    void AddPlayerThune(int64_t a_amount);
    void AddPlayerMojo(int64_t a_amount);
    void RemovePlayerThune(int64_t a_amount) { AddPlayerThune(-a_amount); }
    void RemovePlayerMojo(int64_t a_amount) { AddPlayerMojo(-a_amount); }
    // Charges "thune" or "mojo", and ignores any other currency.
    void RemoveCurrency(std::string_view a_currency, int64_t a_amount);

    bool HasClan() const { return clan != nullptr; }
    // An empty guid leaves the clan.
    void SetClan(const std::string& a_clanGuid, bool a_autoRequestInfo);

    std::shared_ptr<Clan> clan;
    uint32_t experience = 0;
    bool isXpInit = false;
    uint32_t thune = 0;
    uint32_t mojo = 0;
    bool isResourcesInit = false;
    bool oldPlayer = false;
    std::string identifier; // The public one, shown in the options.
    std::vector<std::string> ownedFrames;
    std::vector<std::string> ownedPortraits;
};

} // namespace cb
