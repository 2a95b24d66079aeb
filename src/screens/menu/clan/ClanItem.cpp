/*
 * Fills one search result from a ClanSummary and opens the clan's popup on a click. Only the guid
 * is kept, since the popup needs nothing else from the row.
 */
#include "screens/menu/clan/ClanItem.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/clan/ClanBlazon.h"
#include "playerdata/records/ClanRecords.h"
#include "screens/menu/clan/ClanInfoPopupPanel.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/clan/ClanTexts.h"

namespace cb {

void ClanItem::Describe(Type<ClanItem>& a_type)
{
    a_type.Field("clanBlazonDisplayer", &ClanItem::clanBlazonDisplayer);
    a_type.Field("clanName", &ClanItem::clanName);
    a_type.Field("memberCount", &ClanItem::memberCount);
    a_type.Field("totalStar", &ClanItem::totalStar);
    a_type.Action("OnItemClicked", &ClanItem::OnItemClicked);
}

// Rows are reused from one search to the next by ListClanSubTab, so each widget must be set here
// or it would still show the previous clan.
void ClanItem::SetClan(const ClanSummary& a_clan)
{
    m_clanGuid = a_clan.guid;
    clanName->SetLiteral(a_clan.name);
    clanBlazonDisplayer->LoadPreset(ClanBlazon::GenerateFromJson(a_clan.blazon));
    memberCount->SetKey("KEY_CLAN_COUNT_MEMBERS", {std::to_string(a_clan.memberCount)});
    totalStar->SetText(PointsText(a_clan.totalStarCount));
}

void ClanItem::OnItemClicked()
{
    ClanInfoPopupPanel::Open(m_clanGuid);
}

} // namespace cb
