/*
 * Runs the home screen: it drives the header, settings menu and battle button, passes server
 * answers on to the widgets that show them, and keeps badges, star total and video button current.
 * OnDisplay fills the screen from data already held, requests the rest and starts two tasks that
 * OnHide stops; the events bound in RegisterEvents refresh it afterwards. Badges and reward
 * notices come from the shared TempStorage, which CheckResourcesToNotify also changes. The header,
 * settings menu and battle button are registered and unregistered along with the panel, so both
 * methods must name the same widgets.
 */
#include "screens/menu/home/MainMenuTabPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Dates.h"
#include "engine/base/Format.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Type.h"
#include "engine/services/DeviceServices.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/menu/battle/MainMenu_BattleButton.h"
#include "screens/menu/home/LevelGate.h"
#include "screens/menu/home/MainMenu_PlayerInfo.h"
#include "screens/menu/home/MainMenu_Settings.h"
#include "screens/menu/home/NavBarPanel.h"
#include "screens/menu/instances/MainMenu_MatchInstanceCreation.h"
#include "screens/menu/instances/MainMenu_MatchInstanceSelection.h"
#include "screens/shared/currency/CurrencyTab.h"
#include "screens/shared/currency/RewardAnimationPanel.h"

namespace cb {
namespace {

constexpr float kAdsButtonShownY = -30;
// The button rests at -30 while a video is ready and slides to 100 when none is.
constexpr float kAdsButtonHiddenY = 100;
constexpr float kAdsButtonSlideSeconds = 1;
// Half the length of a slide, so a check can fall while the button is still moving;
// RefreshAdsButton must not restart the slide each time.
constexpr double kAdsCheckSeconds = 0.5;
constexpr float kBurstSpread = 100;

// True when a newly unlocked shop product consists of exactly one item and that item is a card. A
// bundle that merely contains a card does not count, and a guid the shop doesn't know is passed
// over.
bool GetCardInShopProductIsUnlocked()
{
    const Core& core = Core::Instance();
    return std::ranges::any_of(core.tempStorage->newShopProductsUnlocked, [&](const std::string& a_guid) {
        const std::shared_ptr<ShopProduct> product = core.shopManager->GetShopProduct(a_guid);
        // The order of the tests matters: the pointer is checked before it is followed, and the
        // size before the first item is read.
        return product && product->apiProduct.content.size() == 1 && product->apiProduct.content[0].type == "card";
    });
}

// Seconds until a video can be watched, 0 when one can be now; nothing when the service has none ready.
std::optional<double> WaitForNextAd()
{
    const Core& core = Core::Instance();
    const RewardedVideo& videos = *core.deviceServices->rewardedVideo;
    std::optional<double> shortest;
    for (const std::shared_ptr<Ad>& ad : core.tempStorage->adsData) {
        if (!videos.IsInitialized() || !videos.IsReady(ad->name))
            continue;
        // An ad with views left can be watched at once. One that is used up waits for its reset,
        // and the clamp turns a reset time already past into 0 instead of a negative wait.
        const double wait = ad->AdsLeftCount() > 0 ? 0 : std::max(ad->resetAt - Time::RealSeconds(), 0.0);
        // The first ready ad sets the value and later ones can only lower it: waits of 90 and 40
        // give 40, and an ad with views left brings it to 0. If no ad is ready the result stays
        // empty, which is not the same as 0.
        shortest = std::min(shortest.value_or(wait), wait);
    }
    return shortest;
}

} // namespace

// Members bound as Optional are tested for null before use in this class; the other references are
// followed without a test. Moving one from Field to Optional therefore means adding checks where
// it is used.
void MainMenuTabPanel::Describe(Type<MainMenuTabPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Required("gameId", &MainMenuTabPanel::gameId);
    a_type.Optional("spectatorPanel", &MainMenuTabPanel::spectatorPanel);
    a_type.Optional("devButton", &MainMenuTabPanel::devButton);
    a_type.Field("adsButtonRtrsf", &MainMenuTabPanel::adsButtonRtrsf);
    a_type.Field("adsButtonText", &MainMenuTabPanel::adsButtonText);
    a_type.Field("adsButton", &MainMenuTabPanel::adsButton);
    a_type.Field("mainMenu_settings", &MainMenuTabPanel::mainMenu_settings);
    a_type.Field("handBadge", &MainMenuTabPanel::handBadge);
    a_type.Field("xpBadge", &MainMenuTabPanel::xpBadge);
    a_type.Field("shopBadge", &MainMenuTabPanel::shopBadge);
    a_type.Optional("slottableChestGroup", &MainMenuTabPanel::slottableChestGroup);
    a_type.Field("playerInfo", &MainMenuTabPanel::playerInfo);
    a_type.Field("starsAnchor", &MainMenuTabPanel::starsAnchor);
    a_type.Required("pouet", &MainMenuTabPanel::pouet);
    a_type.Field("storyQuestTab", &MainMenuTabPanel::storyQuestTab);
    a_type.Field("totalStarsText", &MainMenuTabPanel::totalStarsText);
    a_type.Field("battleButton", &MainMenuTabPanel::battleButton);
    a_type.Field("matchCreationSelection", &MainMenuTabPanel::matchCreationSelection);
    a_type.Field("matchInstanceSelection", &MainMenuTabPanel::matchInstanceSelection);
    a_type.Action("DisplayPanel", &MainMenuTabPanel::DisplayPanel);
    a_type.Action("DisplayInventory", &MainMenuTabPanel::DisplayInventory);
    a_type.Action("OnRewardCalendarClicked", &MainMenuTabPanel::OnRewardCalendarClicked);
    a_type.Action("OnShopClicked", &MainMenuTabPanel::OnShopClicked);
    a_type.Action("OnPvpButtonClicked", &MainMenuTabPanel::OnPvpButtonClicked);
    a_type.Action("OnDiscordClicked", &MainMenuTabPanel::OnDiscordClicked);
    a_type.Action("OnStoryButtonClicked", &MainMenuTabPanel::OnStoryButtonClicked);
    a_type.Action("HideStoryAndBattleScrollView", &MainMenuTabPanel::HideStoryAndBattleScrollView);
    a_type.Action("OnBattleButtonClicked", &MainMenuTabPanel::OnBattleButtonClicked);
    a_type.Action("OnXpButtonClicked", &MainMenuTabPanel::OnXpButtonClicked);
    a_type.Action("Zeppelin", &MainMenuTabPanel::Zeppelin);
}

MainMenuTabPanel* MainMenuTabPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<MainMenuTabPanel>("MainMenuTabPanel");
}

void MainMenuTabPanel::OnLoad()
{
    UIPanel::OnLoad();
    mainMenu_settings->OnLoad();
}

void MainMenuTabPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    const Core& core = Core::Instance();
    // The panel can be displayed more than once, so the video service is started only if it isn't
    // running yet.
    if (RewardedVideo& videos = *core.deviceServices->rewardedVideo; !videos.IsInitialized())
        videos.Initialize(gameId);

    playerInfo->UpdateDisplayedPlayerData();
    StartTask(CheckAdvertissementState());
    StartTask(RefreshRewardsCalendarTimer());
    mainMenu_settings->OnDisplay();
    battleButton->Display(true);
    if (devButton)
        devButton->Destroy();

    // Ranks are requested only when the match info has arrived and its rank has not.
    if (core.tempStorage->matchInfoReceived && !core.tempStorage->matchRankReceived)
        Api().RequestAPI(EApiRequest::RetrieveMatchRanks, {kMe});
    DisplayPanel("TutoUIPanel");
    // If the story progression hasn't been treated yet, the total is left alone here and the
    // "PlayerStoryProgressionTreated" event fills it in later.
    if (core.storyManager->progressionHasTreated)
        RefreshTotalStarsText();
    if (slottableChestGroup)
        Api().RequestAPI(EApiRequest::RetrieveSlottableChests);
    // Called directly so that the badge is right at once, without waiting for the next
    // "ShopRefreshed" event.
    OnShopRefreshed();
}

// Ends the two tasks started by OnDisplay. The video check loops for ever by itself, and without
// this each new display would add another copy of it.
void MainMenuTabPanel::OnHide()
{
    StopTasks();
    UIPanel::OnHide();
}

void MainMenuTabPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    playerInfo->RegisterEvents();
    mainMenu_settings->RegisterEvents();
    battleButton->RegisterEvents();
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("CheckResourcesToNotify", *this, &MainMenuTabPanel::CheckResourcesToNotify);
    events.RegisterEvent("PlayerStoryProgressionTreated", *this, &MainMenuTabPanel::RefreshTotalStarsText);
    events.RegisterEvent("Self_ResourcesUpdated", *this, &MainMenuTabPanel::Self_ResourcesUpdated);
    events.RegisterEvent("ShopRefreshed", *this, &MainMenuTabPanel::OnShopRefreshed);
}

// Undoes RegisterEvents, with the base class last as it was first there. UnregisterAll is given
// this panel alone, so the three widgets remove their own handlers.
void MainMenuTabPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    playerInfo->UnregisterEvents();
    mainMenu_settings->UnregisterEvents();
    battleButton->UnregisterEvents();
    UIPanel::UnregisterEvents();
}

void MainMenuTabPanel::DisplayPanel(std::string_view a_name)
{
    Core::Instance().uiManager->DisplayPanel(a_name);
}

void MainMenuTabPanel::OnDiscordClicked(const std::string& a_url)
{
    Platform::OpenUrl(a_url);
}

// Works as a switch: a second click closes the tab again. HideStoryAndBattleScrollView only ever
// closes it.
void MainMenuTabPanel::OnStoryButtonClicked()
{
    storyQuestTab->SetActive(!storyQuestTab->IsActive());
}

void MainMenuTabPanel::HideStoryAndBattleScrollView()
{
    storyQuestTab->SetActive(false);
}

void MainMenuTabPanel::OnBattleButtonClicked()
{
    if (PassesMultiplayerGate())
        DisplayPanel("BattlePanel");
}

void MainMenuTabPanel::OnXpButtonClicked()
{
    DisplayPanel("ExpTimelinePanel");
    // The badge stays lit after the click for as long as a new mid-level is still waiting to be
    // notified.
    if (!Core::Instance().tempStorage->newMidLevelToNotify)
        ShowExperienceBadge(false);
}

// The sound plays on every click. The reward is claimed only while the stored "Zeppelin" number
// reads 0, and this method doesn't write that number itself.
void MainMenuTabPanel::Zeppelin()
{
    Core::Instance().audioManager->Play(pouet->pref, pouet->audioType);
    if (Prefs().GetInt("Zeppelin") == 0)
        Api().RequestAPI(EApiRequest::ClaimEventRewards, {"easteregg_zeppelin"});
}

void MainMenuTabPanel::ShowExperienceBadge(bool a_shown)
{
    xpBadge->SetActive(a_shown);
}

// The chest row is optional, so this and the two chest methods below drop the answer when the
// screen has none. OnDisplay doesn't request the chests in that case either.
void MainMenuTabPanel::SetData(const RetrieveSlottableChests_ResponseJson& a_chests)
{
    if (slottableChestGroup)
        slottableChestGroup->SetData(a_chests);
}

void MainMenuTabPanel::ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot)
{
    if (slottableChestGroup)
        slottableChestGroup->ClaimSlottableChestUnlock(a_answer, a_slot);
}

void MainMenuTabPanel::ClaimChest(const SlottableChestRecord& a_nextChest, int a_slot)
{
    if (slottableChestGroup)
        slottableChestGroup->ClaimChest(a_nextChest, a_slot);
}

void MainMenuTabPanel::UpdateCreatableMatches(const std::vector<CreatableMatch>& a_matches)
{
    matchCreationSelection->UpdateMatch(a_matches);
}

void MainMenuTabPanel::OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason)
{
    matchCreationSelection->OnMatchInstanceCreationResult(a_success, a_reason);
}

void MainMenuTabPanel::UpdateMatchInstances(const std::vector<MatchInstance>& a_instances)
{
    matchInstanceSelection->UpdateMatchInstances(a_instances);
}

void MainMenuTabPanel::StopRetrieveMatchInstances()
{
    matchInstanceSelection->StopRetrieveMatchInstances();
}

void MainMenuTabPanel::ShowSpectatorPanel(bool a_shown)
{
    if (spectatorPanel)
        spectatorPanel->ShowSpectatorPanel(a_shown);
}

void MainMenuTabPanel::RefreshGroup()
{
    if (spectatorPanel)
        spectatorPanel->RefreshGroup();
}

// Refreshes before the first wait, so the button is right as soon as the task runs. The loop has
// no exit of its own and relies on OnHide.
Task MainMenuTabPanel::CheckAdvertissementState()
{
    for (;;) {
        RefreshAdsButton();
        co_await WaitSeconds(kAdsCheckSeconds);
    }
}

// Prepares the reward calendar once, then updates its countdown every second, from the home screen
// and not from the calendar panel. Without such a panel the task ends at once.
Task MainMenuTabPanel::RefreshRewardsCalendarTimer()
{
    const Ref<RewardCalendarView> calendar =
        Core::Instance().uiManager->FindPanel<RewardCalendarView>("RewardCalendarPanel");
    if (calendar)
        calendar->Init();
    while (calendar) {
        calendar->RefreshTimer();
        co_await WaitSeconds(1);
    }
}

// Shows one of three states: a video ready now, a countdown to the next one, or no button at all.
// The text is renewed on every call, while the slide starts only when the button has to appear or
// disappear.
void MainMenuTabPanel::RefreshAdsButton()
{
    const std::optional<double> wait = WaitForNextAd();
    // An empty optional compares as less than any number, so no ready video fails this test and
    // the next one, and the old text stays while the button slides away. A wait of 0 fails here
    // but passes the next test, since the optional holds a value.
    if (wait > 0)
        adsButtonText->SetKey("KEY_SHOP_AVAILABLE_IN", {FormatTimeSpan(*wait)});
    else if (wait)
        adsButtonText->SetKey("KEY_MAINMENU_FREE_RESOURCES");

    // The interactable flag doubles as the record of whether the button is out. Without this
    // return, each half-second check would restart a one-second slide.
    if (adsButton->IsInteractable() == wait.has_value())
        return;
    adsButton->SetInteractable(wait.has_value());
    // A slide still under way in the other direction is stopped first, or both would write y.
    KillTweens(*adsButtonRtrsf);
    TweenField(*adsButtonRtrsf, "y", wait ? kAdsButtonShownY : kAdsButtonHiddenY, kAdsButtonSlideSeconds);
}

void MainMenuTabPanel::RefreshTotalStarsText()
{
    totalStarsText->SetText(Format("{0} <sprite name=tchotcho>", Core::Instance().storyManager->totalStars));
}

// The badge lights when the next free product is due. A time equal to the present counts as due.
void MainMenuTabPanel::OnShopRefreshed()
{
    shopBadge->SetActive(Core::Instance().shopManager->GetNextFreeProductTiming() <= Time::RealSeconds());
}

// Lights the hand badge for new cards in the collection and also for a newly unlocked shop product
// that is a single card. The settings menu and the navigation bar have hand badges of their own
// that look at the collection alone.
void MainMenuTabPanel::Self_ResourcesUpdated()
{
    handBadge->SetActive(!Core::Instance().tempStorage->newCardsUnlocked.empty() || GetCardInShopProductIsUnlocked());
}

// Sorts the pending rewards into those dropped without a flight and those that fly on this screen.
// Thune from matches and mojo from matches and the story are removed from the notices; thune from
// the story and the experience become bursts.
void MainMenuTabPanel::CheckResourcesToNotify()
{
    // Set before the bursts are handed over below, so that the callback is in place by the time
    // they finish. Without a reward animation panel no callback is set.
    if (RewardAnimationPanel* bursts = RewardAnimationPanel::Find())
        bursts->allBurstsFinishedCallback = Callback<>(*this, &GameUtility::DisplayGainNotification);

    TempStorage& storage = *Core::Instance().tempStorage;
    // Removes the full pending amount, read in the same call: if 40 are waiting, 40 are taken off.
    storage.RemoveRewardToNotify(EGainType::Thune, EGainOrigin::Match, storage.thuneToNotify.Get(EGainOrigin::Match));
    for (const EGainOrigin origin : {EGainOrigin::Match, EGainOrigin::Story})
        storage.RemoveRewardToNotify(EGainType::Mojo, origin, storage.mojoToNotify.Get(origin));

    // The thune fly to the counter in the navigation bar, which is a separate panel, so this
    // method depends on the bar being found.
    AnchoredRect* thuneCounter = Require(NavBarPanel::Find()).currencyTab->thuneRectTrsfr;
    RewardAnimationPanel::SetBurst(EGainType::Thune, EGainOrigin::Story, starsAnchor, thuneCounter,
                                   storage.thuneToNotify.Get(EGainOrigin::Story), kBurstSpread);
    // Experience flies from the same anchor as the story's thune but lands on the header's
    // experience bar. Adding the amount to 0 brings it into the range that SetBurst is given.
    RewardAnimationPanel::SetBurst(EGainType::Experience, EGainOrigin::Match, starsAnchor,
                                   playerInfo->xpBurstRectTransform, SaturatingAdd(0, storage.xpToNotify),
                                   kBurstSpread);
}

} // namespace cb
