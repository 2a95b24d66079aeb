/*
 * Holds who a player is from construction on, and takes the clan and the looks from a later
 * message. ShowAvatar combines those looks with the level.
 */
#include "match/players/PlayerInfo.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/content/AssetLoader.h"
#include "core/widgets/ProfileAvatar.h"
#include "playerdata/gains/GameUtility.h"

namespace cb {

PlayerInfo::PlayerInfo(uint8_t a_id, std::string a_guid, std::string a_name, uint8_t a_teamId, uint32_t a_xp)
    : id(a_id), guid(std::move(a_guid)), name(std::move(a_name)), teamId(a_teamId), xp(a_xp)
{}

void PlayerInfo::SetPlayerInfo(const stc_UpdatePlayerInfo& a_data)
{
    clanGuid = a_data.clanGuid;
    blazon = ClanBlazon::GenerateFromJson(a_data.clanBlazon);

    const AssetLoader& assets = *Core::Instance().assetLoader;
    // An empty portrait or frame name is replaced by a default asset's name before the lookup.
    avatarPortrait = assets.GetAssetFromBundle<AvatarPortrait>(
        a_data.portrait.empty() ? "Portrait_Farmer_Stun" : a_data.portrait, "dataassets");
    avatarFrame =
        assets.GetAssetFromBundle<AvatarFrame>(a_data.frame.empty() ? "Frame_Normal" : a_data.frame, "dataassets");
}

void PlayerInfo::SetPlayerStatus(EStatus a_status)
{
    // Stored before the event fires, so handlers read the new status. The event does not say which
    // player changed.
    status = a_status;
    Core::Instance().eventManager->FireEvent("TeamManager_PlayerStatusUpdated");
}

void PlayerInfo::ShowAvatar(ProfileAvatar& a_avatar) const
{
    // Both pointers are null before the details arrive, and are passed on as such. The level is
    // worked out from xp at each call.
    a_avatar.DisplayFrame(avatarFrame.get());
    a_avatar.DisplayPortrait(avatarPortrait.get());
    a_avatar.RefreshLevel(GameUtility::GetLevel(xp));
}

} // namespace cb
