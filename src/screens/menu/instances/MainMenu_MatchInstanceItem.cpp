/*
 * Fills one row from a match record and reports a click on it to the list. The row does not decide
 * on its own selection: OnClick hands the row to browser, which answers through ShowSelection.
 */
#include "screens/menu/instances/MainMenu_MatchInstanceItem.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menu/instances/MainMenu_MatchInstanceSelection.h"

namespace cb {

void MainMenu_MatchInstanceItem::Describe(Type<MainMenu_MatchInstanceItem>& a_type)
{
    a_type.Field("browser", &MainMenu_MatchInstanceItem::browser);
    a_type.Field("titleText", &MainMenu_MatchInstanceItem::titleText);
    a_type.Field("gametypeText", &MainMenu_MatchInstanceItem::gametypeText);
    a_type.Field("gametypeCategoryText", &MainMenu_MatchInstanceItem::gametypeCategoryText);
    a_type.Field("mapText", &MainMenu_MatchInstanceItem::mapText);
    a_type.Field("playerCountText", &MainMenu_MatchInstanceItem::playerCountText);
    a_type.Field("backgroundImage", &MainMenu_MatchInstanceItem::backgroundImage);
    a_type.Field("selectedColor", &MainMenu_MatchInstanceItem::selectedColor);
    a_type.Field("unselectedColor", &MainMenu_MatchInstanceItem::unselectedColor);
    a_type.Action("OnClick", &MainMenu_MatchInstanceItem::OnClick);
}

void MainMenu_MatchInstanceItem::SetData(const MatchInstance& a_instance)
{
    // The copy has to outlast this call, since the list reads data.id from it at the next refresh
    // and when the player joins.
    data = a_instance;
    // The server's own tables are titled by a key; any other title was typed by a player.
    titleText->SetLiteral(Loc(data.title));
    gametypeText->SetLiteral(data.gametype);
    gametypeCategoryText->SetLiteral(data.gametypeCategory);
    mapText->SetLiteral(data.map);
    playerCountText->SetText(
        Loc("KEY_MATCH_PLAYERS_COUNT", {std::to_string(data.playerCount), std::to_string(data.maxPlayerCount)}));
    // Rows are kept between refreshes, so the colour may be left over from another match. The list
    // marks its choice only after this call.
    ShowSelection(false);
}

void MainMenu_MatchInstanceItem::ShowSelection(bool a_value)
{
    backgroundImage->color = a_value ? selectedColor : unselectedColor;
}

void MainMenu_MatchInstanceItem::OnClick()
{
    // The list unmarks the row chosen before, then marks this one.
    browser->OnMatchInstanceSelected(this);
}

} // namespace cb
