/*
 * Fills a compact information block from a match record, taking the description as a localization
 * key and the entries from the record's JSON.
 */
#include "screens/menu/battle/MatchDetailPopupPanel_InfoPopup.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/matchinfo/MatchInfoDisplayer_InfoItem.h"

namespace cb {

void MatchDetailPopupPanel_InfoPopup::Describe(Type<MatchDetailPopupPanel_InfoPopup>& a_type)
{
    a_type.Field("contentRtrsf", &MatchDetailPopupPanel_InfoPopup::contentRtrsf);
    a_type.Field("extraInfoText", &MatchDetailPopupPanel_InfoPopup::extraInfoText);
    a_type.Field("infoItems", &MatchDetailPopupPanel_InfoPopup::infoItems);
}

void MatchDetailPopupPanel_InfoPopup::SetData(const MatchRecord& a_matchData)
{
    extraInfoText->SetKey(a_matchData.desc);
    MatchInfoDisplayer_InfoItem::Fill(infoItems, a_matchData.infoJson, "POPUP");
    // Comes last, because the description and the entries set above can change the size of the
    // content.
    contentRtrsf->RebuildLayout();
}

} // namespace cb
