/*
 * Hands the home screen's types, then the navigation bar's, to the TypeRegistry. HandEditTabState
 * and ShopTabState go with the bar, MainMenuTabState with the home screen. A new component needs
 * its name in one of the two lists.
 */
#include "screens/menu/home/HomeTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/home/HandEditTabState.h"
#include "screens/menu/home/InfoCarrousel.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "screens/menu/home/MainMenuTabState.h"
#include "screens/menu/home/MainMenu_PlayerInfo.h"
#include "screens/menu/home/MainMenu_Settings.h"
#include "screens/menu/home/NavBarButton.h"
#include "screens/menu/home/NavBarPanel.h"
#include "screens/menu/home/ShopTabState.h"

namespace cb {

void RegisterHomeTypes(TypeRegistry& a_types)
{
    a_types.Add<MainMenuTabState, MainMenuTabPanel, MainMenu_PlayerInfo, MainMenu_Settings, InfoCarrousel>();
    a_types.Add<NavBarPanel, NavBarButton, InfoMenu, HandEditTabState, ShopTabState>();
}

} // namespace cb
