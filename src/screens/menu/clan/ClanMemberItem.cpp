/*
 * Fills one row of a clan's ranking. SetProfile writes what depends on the player, while SetRank
 * and SetPoints stand apart so that ClanMemberWindow can score the rows, sort them and number them
 * anew.
 */
#include "screens/menu/clan/ClanMemberItem.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/player/OnlineStatusView.h"
#include "screens/shared/clan/ClanTexts.h"

namespace cb {

void ClanMemberItem::Describe(Type<ClanMemberItem>& a_type)
{
    a_type.Base<PlayerRow>();
    a_type.Field("rankText", &ClanMemberItem::rankText);
    a_type.Field("role", &ClanMemberItem::role);
    a_type.Field("tchotcho", &ClanMemberItem::tchotcho);
    a_type.Field("ownMark", &ClanMemberItem::ownMark);
}

// The profile must not be null: it is dereferenced for the role, the guid and the clan.
void ClanMemberItem::SetProfile(uint32_t a_rank, const std::shared_ptr<Profile>& a_profile)
{
    ShowProfile(a_profile);
    SetRank(a_rank);
    role->SetKey(RoleKey(a_profile->clanRole));
    ownMark->SetActive(a_profile->Guid() == Self().Guid());
    // Only of clan mates does the server say when they come and go.
    onlineStatus->SetActive(Self().HasClan() && a_profile->clanGuid == Self().clanGuid);
}

void ClanMemberItem::SetRank(uint32_t a_rank)
{
    rankText->SetText(std::to_string(a_rank));
}

void ClanMemberItem::SetPoints(uint32_t a_points)
{
    // The number is kept beside its text because the window sorts by Points().
    m_points = a_points;
    tchotcho->SetText(std::to_string(a_points));
}

} // namespace cb
