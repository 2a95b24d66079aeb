// A player of the running match.
#pragma once

#include "core/widgets/AvatarAssets.h"
#include "engine/base/Signal.h"
#include "playerdata/cards/Hand.h"
#include "playerdata/clan/ClanBlazon.h"

#include <optional>

namespace cb {

class ProfileAvatar;

class PlayerInfo : public Object {
public:
    enum class EStatus : uint8_t { Disconnected, Connected };

    PlayerInfo(uint8_t a_id, std::string a_guid, std::string a_name, uint8_t a_teamId, uint32_t a_xp);

    void SetPlayerInfo(const stc_UpdatePlayerInfo& a_data);
    // Fires "TeamManager_PlayerStatusUpdated".
    void SetPlayerStatus(EStatus a_status);

    // The frame and the portrait, once they are known, and the level.
    void ShowAvatar(ProfileAvatar& a_avatar) const;

    uint8_t id;
    std::string guid;
    std::string name;
    uint8_t teamId;
    uint32_t xp;
    Hand hand;
    EStatus status = EStatus::Disconnected;

    // Empty until the player's details arrive.
    std::string clanGuid;
    std::shared_ptr<const AvatarPortrait> avatarPortrait;
    std::shared_ptr<const AvatarFrame> avatarFrame;
    std::optional<ClanBlazon> blazon;

    Signal<> OnHandChanged;
    Signal<> OnDisconnected; // When it is removed from the match.
};

} // namespace cb
