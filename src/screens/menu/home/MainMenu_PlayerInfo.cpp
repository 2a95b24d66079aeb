/*
 * Fills the home screen's header from the player's own profile and keeps it in step with events.
 * One table pairs each event with the method that redraws its part; registration binds the whole
 * table, and UpdateDisplayedPlayerData runs it from top to bottom for a full redraw. The
 * experience shown lags behind the real value while gains wait to be notified or animated. The
 * owning panel calls the register, unregister and update methods.
 */
#include "screens/menu/home/MainMenu_PlayerInfo.h"
#include "screens/menu/player/ProfileEditor.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/menu/home/NavBarPanel.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/currency/RewardAnimationPanel.h"

namespace cb {
namespace {

bool NewProductIsAPortraitOrFrame()
{
    const Core& core = Core::Instance();
    for (const std::string& guid : core.tempStorage->newShopProductsUnlocked) {
        const std::shared_ptr<ShopProduct> product = core.shopManager->GetShopProduct(guid);
        // Guids the shop doesn't know and products without content are passed over, so front()
        // below is never called on an empty list.
        if (!product || product->apiProduct.content.empty())
            continue;
        const std::vector<RewardContent>& content = product->apiProduct.content;
        if (content.size() > 1)
            return false;
        if (content.front().type == "portrait" || content.front().type == "frame")
            return true;
    }
    return false;
}

} // namespace

// A new part of the header needs just one row here to be both refreshed by its event and drawn on
// display. The handlers take no arguments because they read the current state themselves, which is
// what lets them run without an event.
const MainMenu_PlayerInfo::Refresher MainMenu_PlayerInfo::kRefreshers[] = {
    {"Self_NameUpdate", &MainMenu_PlayerInfo::Self_NameUpdate},
    {"Self_AvatarUpdate", &MainMenu_PlayerInfo::Self_AvatarUpdate},
    {"Self_ExperienceUpdated", &MainMenu_PlayerInfo::Self_ExperienceUpdated},
    {"Self_ClanUpdate", &MainMenu_PlayerInfo::Self_ClanUpdate},
    {"Self_ResourcesUpdated", &MainMenu_PlayerInfo::Self_ResourcesUpdated},
    {"RefreshLeagueData", &MainMenu_PlayerInfo::Self_LeagueTotalPoints},
};

void MainMenu_PlayerInfo::Describe(Type<MainMenu_PlayerInfo>& a_type)
{
    a_type.Optional("playerName", &MainMenu_PlayerInfo::playerName);
    a_type.Field("playerExp", &MainMenu_PlayerInfo::playerExp);
    a_type.Field("playerExpBar", &MainMenu_PlayerInfo::playerExpBar);
    a_type.Field("profileAvatar", &MainMenu_PlayerInfo::profileAvatar);
    a_type.Field("profilBadge", &MainMenu_PlayerInfo::profilBadge);
    a_type.Optional("leagueTotalPointsText", &MainMenu_PlayerInfo::leagueTotalPointsText);
    a_type.Field("xpBurstRectTransform", &MainMenu_PlayerInfo::xpBurstRectTransform);
    a_type.Optional("playerClanBlazonDisplayer", &MainMenu_PlayerInfo::playerClanBlazonDisplayer);
    a_type.Field("quitGroupButtonTrsf", &MainMenu_PlayerInfo::quitGroupButtonTrsf);
    a_type.Field("leaderIconAnim", &MainMenu_PlayerInfo::leaderIconAnim);
    a_type.Action("DisplayPlayerEditPopupPanel", &MainMenu_PlayerInfo::DisplayPlayerEditPopupPanel);
    a_type.Action("OnClanBlazonClicked", &MainMenu_PlayerInfo::OnClanBlazonClicked);
}

void MainMenu_PlayerInfo::RegisterEvents()
{
    for (const Refresher& refresher : kRefreshers)
        Core::Instance().eventManager->RegisterEvent(refresher.event, *this, refresher.handler);
}

void MainMenu_PlayerInfo::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

// Runs every handler as if its event had just come. This does more than draw: the experience
// handler also refreshes the card pool, so that happens on each display of the home screen.
void MainMenu_PlayerInfo::UpdateDisplayedPlayerData()
{
    for (const Refresher& refresher : kRefreshers)
        (this->*refresher.handler)();
}

void MainMenu_PlayerInfo::DisplayPlayerEditPopupPanel()
{
    OpenProfileEditor(Core::Instance().profilManager->selfProfile);
}

// Takes the same way as a click on the clan tab, so the level gate applies here too: below the
// multiplayer level the player gets the message and stays on this tab.
void MainMenu_PlayerInfo::OnClanBlazonClicked()
{
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->OnTabChange("ClanTabState");
}

void MainMenu_PlayerInfo::Self_NameUpdate()
{
    if (playerName)
        playerName->SetLiteral(Self().Name());
}

void MainMenu_PlayerInfo::Self_AvatarUpdate()
{
    profileAvatar->RefreshAvatar(Self());
}

// The bar may hold back gains not yet shown, but the card pool is refreshed straight away.
void MainMenu_PlayerInfo::Self_ExperienceUpdated()
{
    UpdateExperienceVisual();
    Core::Instance().cardManager->RefreshCardPool();
}

void MainMenu_PlayerInfo::Self_ClanUpdate()
{
    if (playerClanBlazonDisplayer)
        playerClanBlazonDisplayer->LoadPreset(Self().clanBlazon);
}

// Lights the profile badge for new frames or portraits, and otherwise asks whether a newly
// unlocked shop product calls for it.
void MainMenu_PlayerInfo::Self_ResourcesUpdated()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    const bool hasNewItem = !storage.newFramesUnlocked.empty() || !storage.newPortraitsUnlocked.empty();
    profilBadge->SetActive(hasNewItem || NewProductIsAPortraitOrFrame());
}

void MainMenu_PlayerInfo::Self_LeagueTotalPoints()
{
    if (!leagueTotalPointsText)
        return;
    leagueTotalPointsText->SetText(Format("{0} <sprite name=crown>", Self().GetTotalLeaguesPoint()));
    leagueTotalPointsText->SetActive(true);
}

// Draws the experience as progress within the current level, leaving out what the player hasn't
// seen arrive. With 130 points of which 50 are unseen, 80 are shown; if that level runs from 60 to
// 100, the text reads 20 / 40 and the bar is half full.
void MainMenu_PlayerInfo::UpdateExperienceVisual()
{
    // Unseen points are those still waiting in storage plus those whose burst is still flying.
    // Leaving out either part would make the bar jump ahead of the animation.
    const int64_t unseen = Core::Instance().tempStorage->xpToNotify +
                           int64_t{RewardAnimationPanel::GetLeftToAnimateCount(EGainType::Experience)};
    const uint32_t shown = SaturatingAdd(Self().experience, -unseen);
    // The level follows from the reduced amount, so the avatar changes level together with the bar
    // and not before it.
    const uint32_t level = GameUtility::GetLevel(shown);
    // Kept signed so that it can be negated below; an unsigned value would wrap round instead.
    const int64_t levelStart = GameUtility::GetPreviousXpStep(level);
    const uint32_t earned = SaturatingAdd(shown, -levelStart);
    const uint32_t needed = SaturatingAdd(GameUtility::GetNextXpStep(level), -levelStart);

    // A level whose two steps are equal leaves nothing to earn; the bar then stays empty instead
    // of dividing by zero.
    playerExpBar->fillAmount = needed == 0 ? 0 : static_cast<float>(earned) / static_cast<float>(needed);
    playerExp->SetText(Format("{0} / {1}", earned, needed));
    profileAvatar->RefreshLevel(level, "KEY_GENERIC_LEVEL");
}

} // namespace cb
