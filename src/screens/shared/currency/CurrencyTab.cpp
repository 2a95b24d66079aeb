/*
 * Keeps the currency counters in step with the player's balances, and handles the bar's buttons.
 * Each resource event works out the visible amounts anew and passes them to ShowAmount, which
 * either writes the number directly or counts towards it from what is on screen. The first amounts
 * after enabling are written directly, and m_init then lets later changes count. Lives follow
 * their own path, refreshed by an event and by a task that repeats every second until the bar is
 * disabled.
 */
#include "screens/shared/currency/CurrencyTab.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/RewardRecords.h"
#include "screens/shared/currency/RewardAnimationPanel.h"

namespace cb {
namespace {

constexpr float kCountSeconds = 3;

// With a balance of 500, 80 still to be notified and 20 in the air, the counter shows 400. The
// held back parts are added in 64 bits so that their sum cannot overflow an int.
uint32_t VisibleAmount(EGainType a_currency, uint32_t a_balance, const TempStorage::RewardToNotify& a_pending)
{
    const int64_t heldBack = int64_t{a_pending.GetTotal()} + RewardAnimationPanel::GetLeftToAnimateCount(a_currency);
    return SaturatingAdd(a_balance, -heldBack);
}

} // namespace

void CurrencyTab::Describe(Type<CurrencyTab>& a_type)
{
    a_type.Field("thuneRectTrsfr", &CurrencyTab::thuneRectTrsfr);
    a_type.Field("mojoRectTrsfr", &CurrencyTab::mojoRectTrsfr);
    a_type.Optional("lifeRectTrsfr", &CurrencyTab::lifeRectTrsfr);
    a_type.Optional("playerThune", &CurrencyTab::playerThune);
    a_type.Optional("playerMojo", &CurrencyTab::playerMojo);
    a_type.Optional("playerLife", &CurrencyTab::playerLife);
    a_type.Optional("playerTimerLife", &CurrencyTab::playerTimerLife);
    a_type.Optional("thunePSys", &CurrencyTab::thunePSys);
    a_type.Optional("mojoPSys", &CurrencyTab::mojoPSys);
    a_type.Action("GoToShop", &CurrencyTab::GoToShop);
    a_type.Action("GoToLifeInventory", &CurrencyTab::GoToLifeInventory);
    a_type.Action("ClosePopUp", &CurrencyTab::ClosePopUp);
    a_type.Action("FireEvent", &CurrencyTab::FireEvent);
    a_type.Action("PlayFx", &CurrencyTab::PlayFx);
}

void CurrencyTab::OnEnable()
{
    m_timerRoutine = StartTask(RunLifeTimer());
    // Must be reset before the refresh below, so that a bar coming back shows its amounts at once
    // instead of counting up from old ones.
    m_init = false;
    Core::Instance().eventManager->RegisterEvent("Self_ResourcesUpdated", *this, &CurrencyTab::Self_ResourcesUpdated);
    Core::Instance().eventManager->RegisterEvent("Self_LifeUpdated", *this, &CurrencyTab::Self_LifeUpdated);
    Self_ResourcesUpdated();
}

void CurrencyTab::OnDisable()
{
    m_timerRoutine.Stop();
    // The event manager can be null here, and there is then nothing to unregister from.
    if (EventManager* events = Core::Instance().eventManager)
        events->UnregisterAll(*this);
    m_init = false;
}

void CurrencyTab::Self_ResourcesUpdated()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    ShowAmount(m_thune, VisibleAmount(EGainType::Thune, Self().thune, storage.thuneToNotify), playerThune, thunePSys);
    ShowAmount(m_mojo, VisibleAmount(EGainType::Mojo, Self().mojo, storage.mojoToNotify), playerMojo, mojoPSys);
    // Set after both amounts are shown, so the refresh that first sees known balances still writes
    // them without counting.
    m_init = Self().isResourcesInit;
}

void CurrencyTab::ShowAmount(Counter& a_counter, uint32_t a_amount, Text* a_text, ParticleEffect* a_sparks)
{
    // Once initialised, an event that leaves the target as it was must not restart a running count
    // or its sparks. Before that the text is written even for an equal amount, since it may not
    // show the number yet.
    if (!a_text || (m_init && a_amount == a_counter.target))
        return;
    // Each write also records the number in the counter, which is where the next count starts if
    // this one is interrupted.
    const auto write = [&a_counter, text = Ref(a_text)](uint32_t a_value) {
        a_counter.displayed = a_value;
        text->SetText(std::to_string(a_value));
    };
    a_counter.target = a_amount;
    // The old count has to stop first, or two tweens would write to the same text.
    a_counter.count.Kill();
    if (!m_init) {
        write(a_amount);
        return;
    }
    // Starts from the displayed number, not from the old target. If a count to 200 is at 140 when
    // the target becomes 260, it goes on from 140 to 260 over a fresh three seconds.
    a_counter.count = TweenValue(*this, a_counter.displayed, a_amount, kCountSeconds, write).Ease(EEase::OutCubic);
    // The sparks play for a falling amount as well as for a rising one.
    if (a_sparks)
        a_sparks->Restart();
}

Task CurrencyTab::RunLifeTimer()
{
    // The endless loop relies on OnDisable to stop the task through its handle.
    for (;;) {
        Self_LifeUpdated();
        co_await WaitSeconds(1);
    }
}

void CurrencyTab::Self_LifeUpdated()
{
    const InventoryManager& inventory = *Core::Instance().inventoryManager;
    if (playerLife)
        playerLife->SetText(std::to_string(inventory.life));
    if (playerTimerLife)
        playerTimerLife->SetText(inventory.GetNextLifeTimerStr());
}

void CurrencyTab::GoToShop()
{
    for (const char* panel : {"ShopDetailPopupPanel", "InventoryItemDetailPanel", "InventoryPanel"})
        HideOtherPanel(panel);
    // By its state, so that the navigation bar follows and leads out of it again.
    Core::Instance().modeManager->CurrentMode()->ChangeState("ShopTabState");
}

void CurrencyTab::GoToLifeInventory()
{
    HideOtherPanel("ShopDetailPopupPanel");
    UIManager& ui = *Core::Instance().uiManager;
    ui.DisplayPanel("InventoryPanel");
    ui.DisplayPanel("InventoryItemDetailPanel");
    // Asking for the LifeDetailView interface spares the bar from knowing the panel's own class.
    // The life data is set after the panel has been displayed.
    if (auto* detail = ui.FindPanel<LifeDetailView>("InventoryItemDetailPanel"))
        detail->SetLifeData();
}

void CurrencyTab::ClosePopUp(std::string_view a_panelName)
{
    Core::Instance().uiManager->HidePanel(a_panelName);
}

void CurrencyTab::FireEvent(std::string_view a_name)
{
    Announce::Event(a_name);
}

void CurrencyTab::PlayFx(std::string_view a_name)
{
    PlayUiSound(a_name);
}

void CurrencyTab::HideOtherPanel(std::string_view a_panelName)
{
    if (UIManager& ui = *Core::Instance().uiManager; ui.IsPanelDisplayed(a_panelName))
        ui.HidePanel(a_panelName);
}

} // namespace cb
