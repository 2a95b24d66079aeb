/*
 * Drives one chest slot, which gathers stars, is unlocked, counts down and can then be claimed.
 * SetData stores the record and enters the state it names. InitTimer and RefreshCountdown can move
 * the slot on from there without a new record, and Refresh redraws what depends on the state.
 * RefreshTimer has to be called repeatedly during the countdown, as the price and the end of the
 * wait are worked out on its path. The star count shown last is kept in TempStorage, so that
 * SetStarBurst can animate the difference.
 */
#include "screens/collection/chests/SlottableChest.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/utility/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "online/notifications/NotificationsManager.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/RewardRecords.h"
#include "screens/collection/chests/BuyConfirmationPanel.h"
#include "screens/collection/chests/RewardDetailPanel.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/currency/RewardAnimationPanel.h"

namespace cb {
namespace {

constexpr float kStarScatter = 10;
constexpr char kConfirmationPanel[] = "BuyConfirmationPanel";

// The deadline and the readings of the time left share this clock, so their difference is in whole
// seconds too.
int64_t WholeSeconds()
{
    return static_cast<int64_t>(Time::RealSeconds());
}

// "1h30min", "45s"
std::string ShortDuration(int32_t a_seconds)
{
    const auto part = [](int32_t a_count, const char* a_unit) {
        return a_count > 0 ? Format("{0}{1}", a_count, a_unit) : "";
    };
    // Parts that are zero are left out: 3661 gives "1h1min1s", 3600 gives "1h" and 0 gives an
    // empty text.
    return part(a_seconds / 3600, "h") + part(a_seconds / 60 % 60, "min") + part(a_seconds % 60, "s");
}

void Refuse(std::string_view a_messageKey)
{
    Announce::Message(a_messageKey);
    PlayUiSound("ChestLocked");
}

} // namespace

void SlottableChest::Describe(Type<SlottableChest>& a_type)
{
    a_type.Field("animator", &SlottableChest::animator);
    a_type.Field("button", &SlottableChest::button);
    a_type.Field("animRoot", &SlottableChest::animRoot);
    a_type.Field("gaugeContent", &SlottableChest::gaugeContent);
    a_type.Field("gaugeFilledImg", &SlottableChest::gaugeFilledImg);
    a_type.Field("gaugeText", &SlottableChest::gaugeText);
    a_type.Field("chestObj", &SlottableChest::chestObj);
    a_type.Field("timerHasFinishedVfx", &SlottableChest::timerHasFinishedVfx);
    a_type.Field("vfx", &SlottableChest::vfx);
    a_type.Field("topContent", &SlottableChest::topContent);
    a_type.Field("buyMojoContent", &SlottableChest::buyMojoContent);
    a_type.Field("mojoText", &SlottableChest::mojoText);
    a_type.Field("burstAnchor", &SlottableChest::burstAnchor);
    a_type.Field("backRenderer", &SlottableChest::backRenderer);
    a_type.Required("backSprites", &SlottableChest::backSprites);
    a_type.Field("initialTimer", &SlottableChest::initialTimer);
    a_type.Field("timer", &SlottableChest::timer);
    a_type.Field("messageText", &SlottableChest::messageText);
    a_type.Required("messageColors", &SlottableChest::messageColors);
    a_type.Field("chestOpacity", &SlottableChest::chestOpacity);
    a_type.Field("increaseGaugeDuration", &SlottableChest::increaseGaugeDuration);
    a_type.Action("ClickItem", &SlottableChest::ClickItem);
}

SlottableChest::EState SlottableChest::ParseState(std::string_view a_text)
{
    // A word that names no state counts as pending, where a click sends no request.
    return ParseEnum<EState>(a_text).value_or(EState::pending);
}

void SlottableChest::SetData(const SlottableChestRecord& a_record, int a_index, int32_t a_minutesPerVeskCost)
{
    const Core& core = Core::Instance();
    id = a_index;
    m_data = a_record;
    state = ParseState(a_record.state);
    m_minutesPerVeskCost = a_minutesPerVeskCost;
    // Refresh only ever turns the effect on, so it has to be turned off here for a slot that was
    // claimable before.
    SetActiveFx(false);

    // Unless the session flag is set, the record's stars count as already shown, and SetStarBurst
    // then finds no difference to animate. StarsShown needs the id set above.
    if (!core.tempStorage->hasPlayedOnceDuringTheSession)
        StarsShown() = m_data.starCount;
    // A tween still running from the previous record would overwrite the fill set next.
    KillTweens(*gaugeFilledImg);
    // Starts at the count shown last, and RefreshGauge moves on from there: with 4 stars shown and
    // 7 of 10 held, the bar grows from 0.4 to 0.7.
    gaugeFilledImg->fillAmount = FillOf(StarsShown());

    if (state == EState::pending) {
        RefreshGauge();
    } else if (state == EState::unlockable) {
        MakeUnlockable();
    } else if (state == EState::unlocking) {
        NotificationsManager& notifications = *core.notificationsManager;
        // The record's time is in seconds here and serves both as the reminder's delay and as the
        // length of the countdown.
        if (m_data.type != "beginner")
            notifications.ScheduleNotificationIn(m_data.time,
                                                 notifications.notificationsData->slottableChestClaimableNotification);
        InitTimer(m_data.time);
    }
    // Needed for pending, locked and claimable, which nothing above has redrawn.
    Refresh();
}

void SlottableChest::InitTimer(int32_t a_seconds)
{
    state = EState::unlocking;
    // Storing the end, not the seconds left, keeps the countdown right however irregularly it is
    // refreshed.
    m_unlockedAt = WholeSeconds() + a_seconds;
    Refresh();
    // With no seconds left, this call takes the slot straight on to claimable.
    RefreshTimer();
}

void SlottableChest::MakeUnlockable()
{
    state = EState::unlockable;
    NotificationsManager& notifications = *Core::Instance().notificationsManager;
    const auto& reminder = notifications.notificationsData->slottableChestReadyToUnlockNotification;
    // The setting is in minutes and the scheduler takes seconds, so 30 becomes 1800.
    notifications.ScheduleNotificationIn(reminder.addingDelayInMinutes * 60, reminder);
    Refresh();
    RefreshTimer();
}

uint32_t& SlottableChest::StarsShown() const
{
    // Returned by reference, because SetData and SetStarBurst write to it. An id outside the list
    // throws.
    return Core::Instance().tempStorage->oldStarCounts.at(static_cast<size_t>(id));
}

float SlottableChest::FillOf(uint32_t a_stars) const
{
    return InverseLerp(0, static_cast<float>(m_data.totalStar), static_cast<float>(a_stars));
}

void SlottableChest::RefreshGauge()
{
    gaugeText->SetText(Format("{0}/{1}", m_data.starCount, m_data.totalStar));
    TweenField(*gaugeFilledImg, "fillAmount", FillOf(m_data.starCount), increaseGaugeDuration);
}

void SlottableChest::SetStarBurst(AnchoredRect* a_from)
{
    // Stores the new count while reading the old one, so a second call for the same record starts
    // no burst.
    const uint32_t shown = std::exchange(StarsShown(), m_data.starCount);
    // The test also guards the unsigned subtraction, which would wrap if the count had dropped,
    // say from 8 to 2.
    if (shown < m_data.starCount)
        RewardAnimationPanel::SetBurst(EGainType::Star, EGainOrigin::Match, a_from, burstAnchor,
                                       SaturatingAdd(0, m_data.starCount - shown), kStarScatter,
                                       {*this, &SlottableChest::IncreaseGauge});
}

void SlottableChest::IncreaseGauge()
{
    animator->SetTrigger("IncreaseGauge");
}

void SlottableChest::RefreshTimer()
{
    if (state == EState::unlocking)
        RefreshCountdown();
    else if (state == EState::unlockable || state == EState::locked)
        initialTimer->SetText(ShortDuration(m_data.time));
}

void SlottableChest::RefreshCountdown()
{
    // A refresh can come after the deadline, and the time left must not turn negative.
    const int64_t left = std::max<int64_t>(m_unlockedAt - WholeSeconds(), 0);
    // The lower bound of 1 keeps the division below from dividing by zero.
    const int64_t secondsPerMojo = int64_t{60} * std::max(m_minutesPerVeskCost, 1);
    // Rounds up, so that a span just begun costs a whole mojo. At 10 minutes per mojo, 601 seconds
    // give (601 + 599) / 600 = 2, 600 seconds give 1, and 0 seconds give 0.
    m_mojoPrice = (left + secondsPerMojo - 1) / secondsPerMojo;
    timer->SetText(Tools::Int64ToTime(left * 1000, ETimeFormat::HHMMSS));
    mojoText->SetText(Format("{0}<sprite name=mojo>", m_mojoPrice));

    // Once the time is up the question stays, at no cost, until the player answers it.
    auto* confirmation = Core::Instance().uiManager->FindPanel<BuyConfirmationPanel>(kConfirmationPanel);
    if (confirmation && confirmation->isDisplay)
        confirmation->RefreshPrice(m_mojoPrice, EGainType::Mojo, EGainOrigin::SlottableChests);
    if (left > 0)
        return;
    // Leaving the unlocking state also keeps RefreshTimer from coming back here, so the lines
    // below run once per countdown.
    state = EState::claimable;
    // Switching it off first restarts the effect even if it was still on from an earlier chest.
    timerHasFinishedVfx->SetActive(false);
    timerHasFinishedVfx->SetActive(true);
    Refresh();
}

void SlottableChest::Refresh()
{
    const std::string messageKey = GetMessageKey();
    messageText->SetActive(!messageKey.empty());
    messageText->SetKey(messageKey);
    // Entry 0 is for pending and entry 1 for the other states, so the list needs two colors or
    // at() throws.
    messageText->TextComponent().color = messageColors.at(state == EState::pending ? 0 : 1);
    buyMojoContent->SetActive(state == EState::unlocking);
    timer->SetActive(state == EState::unlocking);
    topContent->SetActive(state == EState::unlockable);
    gaugeContent->SetActive(state == EState::pending);
    if (state == EState::claimable)
        SetActiveFx(true);
    UpdateRenderer();
}

std::string SlottableChest::GetMessageKey() const
{
    switch (state) {
    case EState::pending: {
        const std::string label = Core::Instance().chestManager->GetLabel(m_data.type);
        // A type without a label is shown by its own name.
        return label.empty() ? m_data.type : label;
    }
    case EState::locked:
        return "KEY_GENERIC_LOCKED";
    case EState::claimable:
        return "KEY_GENERIC_OPEN";
    // Unlockable and unlocking show a time instead, and the empty key makes Refresh hide the
    // message.
    default:
        return {};
    }
}

void SlottableChest::SetActiveFx(bool a_isActive)
{
    vfx->SetActive(a_isActive);
}

void SlottableChest::UpdateRenderer()
{
    initialTimer->SetActive(state == EState::unlockable);
    // The sprites are in the order of EState, so a change to the states has to be matched in the
    // list.
    backRenderer->sprite = backSprites.at(static_cast<size_t>(state));
    animator->SetParameter("RewardIsReadyToUnlock", state == EState::unlockable);
    animator->SetParameter("RewardIsReadyToClaim", state == EState::claimable);
    RefreshChestImg();
}

void SlottableChest::RefreshChestImg()
{
    const bool isPending = state == EState::pending;
    chestObj->SetImgs(m_data.type);
    chestObj->SetColor(isPending ? chestOpacity : kWhite);
    chestObj->SetUV1X({isPending ? 0 : 1, 0});
}

void SlottableChest::ClickItem()
{
    const Core& core = Core::Instance();
    animator->SetTrigger("ClickItem");
    switch (state) {
    case EState::pending:
        return Refuse("KEY_ERROR_NOT_ENOUGH_STARS");
    case EState::unlockable:
    case EState::locked:
        PlayUiSound("NormalClick");
        if (auto* preview = core.uiManager->GetPanel<RewardDetailPanel>("RewardDetailPanel")) {
            // Filled before it is displayed, so that it does not open on an earlier chest.
            preview->SetDataUnlockChest(m_data.type, id);
            core.uiManager->DisplayPanel(preview);
        }
        return;
    case EState::unlocking:
        return OfferToFinish();
    case EState::claimable:
        // The chest's type is noted for the reward animation only if RequestAPI returns true.
        if (Api().RequestAPI(EApiRequest::ClaimSlottableChest, {std::to_string(id)}))
            core.tempStorage->specificRewardAnim = m_data.type;
        return;
    }
}

void SlottableChest::OfferToFinish()
{
    // The price is the one from the last RefreshCountdown. A price of 0 passes even for a player
    // without mojo.
    if (Self().mojo < m_mojoPrice)
        return Refuse("KEY_ERROR_NOT_ENOUGHT_RESOURCES");
    const Core& core = Core::Instance();
    PlayUiSound("NormalClick");
    core.tempStorage->specificRewardAnim = m_data.type;
    if (auto* confirmation = core.uiManager->GetPanel<BuyConfirmationPanel>(kConfirmationPanel)) {
        core.uiManager->DisplayPanel(confirmation);
        // The id becomes the parameter of the claim request. While the panel stays open,
        // RefreshCountdown keeps its price up to date.
        confirmation->SetData(m_mojoPrice, EGainType::Mojo, EGainOrigin::SlottableChests, {std::to_string(id)});
    }
}

} // namespace cb
