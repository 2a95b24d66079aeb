/*
 * Binds one slot to a match by name; whether the tile ends up with match information decides both
 * the slot's visibility and the answer that lets PvpPanel count it as filled.
 */
#include "screens/menu/battle/PvpPanel_Item.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "playerdata/TempStorage.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"

namespace cb {

void PvpPanel_Item::Describe(Type<PvpPanel_Item>& a_type)
{
    a_type.Field("tile", &PvpPanel_Item::tile);
    a_type.Field("selectionObj", &PvpPanel_Item::selectionObj);
    a_type.Action("OnInfoClicked", &PvpPanel_Item::OnInfoClicked);
}

bool PvpPanel_Item::SetMatch(const std::string& a_matchName)
{
    matchName = a_matchName;
    tile->Show(Core::Instance().tempStorage->GetMatchInfo(matchName));
    // Read back from the tile, so it has to follow Show.
    const bool isKnown = tile->matchInfo != nullptr;
    SetActive(isKnown);
    return isKnown;
}

void PvpPanel_Item::MarkAsSelected(bool a_value)
{
    selectionObj->SetActive(a_value);
}

void PvpPanel_Item::OnInfoClicked()
{
    tile->DisplayDetail();
}

} // namespace cb
