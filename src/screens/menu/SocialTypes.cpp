/*
 * Adds the components of the group, invitation, spectator, clan, chat and player screens to a type
 * registry in one call.
 */
#include "screens/menu/SocialTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeInfo.h"
#include "screens/menu/chat/ChatLine.h"
#include "screens/menu/chat/ChatPanel.h"
#include "screens/menu/clan/ClanBlazonPreset.h"
#include "screens/menu/clan/ClanInfoDisplayer.h"
#include "screens/menu/clan/ClanInfoPopupPanel.h"
#include "screens/menu/clan/ClanInfoSubTab.h"
#include "screens/menu/clan/ClanItem.h"
#include "screens/menu/clan/ClanMemberItem.h"
#include "screens/menu/clan/ClanMemberWindow.h"
#include "screens/menu/clan/ClanTabPanel.h"
#include "screens/menu/clan/ClanTabState.h"
#include "screens/menu/clan/EditClanSubTab.h"
#include "screens/menu/clan/ListClanSubTab.h"
#include "screens/menu/group/InvitationPanel.h"
#include "screens/menu/group/InvitationPanel_InvitationLine.h"
#include "screens/menu/group/MainMenu_GroupManagement.h"
#include "screens/menu/group/MainMenu_GroupPlayerSlot.h"
#include "screens/menu/group/MainMenu_SpectatorGroupPlayer.h"
#include "screens/menu/group/MainMenu_SpectatorMode.h"
#include "screens/menu/group/SeatBubble.h"
#include "screens/menu/player/InfoBarSeason.h"
#include "screens/menu/player/OnlineStatusView.h"
#include "screens/menu/player/PlayerInfoPopupPanel.h"

namespace cb {

// Keeps no state of its own and only passes class names on to the registry that the caller owns.
// Each class stands in one list, beside the others of its screen, so a new component needs its
// header above and one entry here.
void RegisterSocialTypes(TypeRegistry& a_types)
{
    a_types.Add<MainMenu_GroupManagement, MainMenu_GroupPlayerSlot, SeatBubble>();
    a_types.Add<InvitationPanel, InvitationPanel_InvitationLine>();
    a_types.Add<MainMenu_SpectatorMode, MainMenu_SpectatorGroupPlayer>();
    a_types
        .Add<ClanTabState, ClanTabPanel, ClanInfoSubTab, ListClanSubTab, ClanItem, EditClanSubTab, ClanBlazonPreset>();
    // ClanBtnRankBar has no header under its own name above; it comes in through one of the other
    // includes.
    a_types.Add<ClanInfoPopupPanel, ClanInfoDisplayer, ClanMemberItem, ClanMemberWindow, ClanBtnRankBar>();
    a_types.Add<ChatPanel, ChatLine>();
    // WindowInfosSeason likewise arrives through another class's header, so removing an include
    // that looks spare can break this list.
    a_types.Add<PlayerInfoPopupPanel, InfoBarSeason, WindowInfosSeason, OnlineStatusView>();
}

} // namespace cb
