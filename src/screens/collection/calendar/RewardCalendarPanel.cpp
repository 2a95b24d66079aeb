/*
 * Shows the current calendar, counts down to its next day and its end, and claims the next reward
 * for free or for a price. Init takes the calendar from the manager and builds one item per day;
 * Refresh then derives button, statuses and prices from the calendar's counters, and runs again
 * after a claim or a day's end. The clock also works while the panel is hidden, because the home
 * screen's button follows the claim state.
 */
#include "screens/collection/calendar/RewardCalendarPanel.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "core/utility/Tools.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/calendar/RewardCalendarManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/calendar/MainMenu_RewardCalendarButton.h"
#include "screens/collection/calendar/RewardCalendarItem.h"
#include "screens/shared/chests/RewardChest.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

std::string TimeUntil(double a_instant)
{
    // Rounds to whole seconds first, then turns them into milliseconds: 90.4 seconds left become
    // 90000.
    return Tools::Int64ToTime(std::llround(a_instant - Time::RealSeconds()) * 1000, ETimeFormat::HHMMSS);
}

} // namespace

void RewardCalendarPanel::Describe(Type<RewardCalendarPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("label", &RewardCalendarPanel::label);
    a_type.Field("rewardCalendarItemTemplate", &RewardCalendarPanel::rewardCalendarItemTemplate);
    a_type.Field("infoPanel", &RewardCalendarPanel::infoPanel);
    a_type.Field("infoText", &RewardCalendarPanel::infoText);
    a_type.Field("timerText", &RewardCalendarPanel::timerText);
    a_type.Field("nextCalendarInText", &RewardCalendarPanel::nextCalendarInText);
    a_type.Field("claimButton", &RewardCalendarPanel::claimButton);
    a_type.Field("claimButtonText", &RewardCalendarPanel::claimButtonText);
    a_type.Field("vfxButton", &RewardCalendarPanel::vfxButton);
    a_type.Field("buttonAnimation", &RewardCalendarPanel::buttonAnimation);
    a_type.Action("OnClickClaimButton", &RewardCalendarPanel::OnClickClaimButton);
    a_type.Action("ClosePanel", &RewardCalendarPanel::ClosePanel);
}

void RewardCalendarPanel::OnLoad()
{
    UIPanel::OnLoad();
    // Init sets the texts again, so a new language also reaches item titles that were put together
    // from localized words.
    LocalizationManager::Instance().OnLanguageChange.Connect(*this, &RewardCalendarPanel::Init);
}

void RewardCalendarPanel::OnUnload()
{
    LocalizationManager::Instance().OnLanguageChange.Disconnect(*this);
}

void RewardCalendarPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    infoPanel->SetActive(false);
    // A stored label names a new calendar not announced yet. Showing it clears the store, so it
    // appears at one display and not at each.
    if (const std::string& newLabel = Core::Instance().tempStorage->nextRewardCalendarLabel; !newLabel.empty())
        NewCalendarNotification(Loc(newLabel));
    RefreshTimeTexts();
    Refresh();
}

void RewardCalendarPanel::Init()
{
    m_calendar = Core::Instance().rewardCalendarManager->GetCalendar();
    label->SetKey(m_calendar ? m_calendar->label : "KEY_REWARD_CALENDAR_NONE");
    const size_t days = m_calendar ? m_calendar->rewards.size() : 0;
    // There must be one item per day before Refresh runs, as it looks them up by day.
    FitCopies(m_rewardCalendarItems, rewardCalendarItemTemplate, days);
    for (size_t day = 0; day < days; ++day)
        m_rewardCalendarItems[day]->Init(static_cast<int>(day), m_calendar->rewards[day]);
    RefreshTimeTexts();
    Refresh();
}

// Days count from 0, and lastReward is the last one claimed. Take 7 days, lastReward 1,
// calendarStep 4 and a wait still running: days 0 and 1 are claimed, day 2 is active but must be
// paid, and days 2 to 4 carry prices, with a golden token on 2. Once nextClaimIn is 0, day 2 is
// free and the prices start at day 3.
void RewardCalendarPanel::Refresh()
{
    m_payToClaim = false;
    claimButtonText->SetKey("KEY_GENERIC_CLAIM");
    if (!m_calendar)
        return EnabledClaimButton(false);

    const int64_t days = std::ssize(m_calendar->rewards);
    const int64_t nextDay = int64_t{m_calendar->lastReward} + 1;
    const bool isFree = m_calendar->nextClaimIn <= 0;
    const int64_t firstPaidDay = nextDay + (isFree ? 1 : 0);
    m_payToClaim = !isFree && nextDay <= m_calendar->calendarStep && nextDay < days;
    if (m_payToClaim)
        claimButtonText->SetKey("KEY_GENERIC_PAY_TO_CLAIM", {GetPrice(m_calendar->dayBought)});
    const bool canClaim = isFree || m_payToClaim;
    EnabledClaimButton(canClaim);

    for (int64_t day = 0; day < days; ++day) {
        using enum RewardCalendarItem::EStatus;
        RewardCalendarItem& item = *m_rewardCalendarItems.at(static_cast<size_t>(day));
        item.SetStatus(day < nextDay ? Claimed : day == nextDay && canClaim ? Active : Normal);
        const bool isMissed = day >= firstPaidDay && day <= m_calendar->calendarStep;
        // Each further missed day is priced as one more purchase: with dayBought 1 and
        // firstPaidDay 2, day 4 costs what GetLateClaimCost gives for 3.
        item.EnablePriceToken(isMissed, day == firstPaidDay, GetPrice(m_calendar->dayBought + day - firstPaidDay));
    }
}

void RewardCalendarPanel::EnabledClaimButton(bool a_isEnabled)
{
    claimButton->SetInteractable(a_isEnabled);
    vfxButton->SetActive(a_isEnabled);
    SetLooping(*buttonAnimation, a_isEnabled);
    if (auto* homeButton = MainMenu_RewardCalendarButton::Find())
        homeButton->SetActiveAvailableItem(a_isEnabled, false);
}

std::string RewardCalendarPanel::GetPrice(int64_t a_dayBought) const
{
    std::string text;
    // Only thune and mojo get an icon; another currency shows its bare amount.
    for (const auto& [currency, amount] : m_calendar->GetLateClaimCost(a_dayBought))
        text += currency == "thune" || currency == "mojo" ? Format("{0}<sprite name={1}> ", amount, currency)
                                                          : Format("{0} ", amount);
    return text;
}

void RewardCalendarPanel::RefreshTimeTexts()
{
    if (!m_calendar) {
        timerText->SetText("");
        nextCalendarInText->SetText("");
        return;
    }
    timerText->SetKey("KEY_REWARD_CALENDAR_NEXT", {TimeUntil(m_calendar->nextDayAt)});
    const double left = m_calendar->expiresAt - Time::RealSeconds();
    // With 200000 seconds left and a dayDuration of 86400, this gives 2 + 1, so 3 days. Below one
    // full day a countdown is shown instead. The test for day > 0 also keeps the division from
    // zero.
    if (const int32_t day = m_calendar->dayDuration; day > 0 && left >= day)
        nextCalendarInText->SetKey("KEY_REWARD_CALENDAR_DAYS_REMAINING",
                                   {std::to_string(static_cast<int64_t>(left / day) + 1)});
    else
        nextCalendarInText->SetText(TimeUntil(m_calendar->expiresAt));
}

void RewardCalendarPanel::RefreshTimer()
{
    if (!m_calendar)
        return;
    if (const double now = Time::RealSeconds(); now >= m_calendar->nextDayAt) {
        // Expiry is tested before EndOfDay, so a calendar that has ended is not moved on to
        // another day.
        if (now >= m_calendar->expiresAt)
            return OnExpired();
        m_calendar->EndOfDay();
        Refresh();
    }
    if (isDisplay)
        RefreshTimeTexts();
}

// Null or another calendar in the manager means that this one was already replaced, and Init takes
// that up instead of asking the server again.
void RewardCalendarPanel::OnExpired()
{
    // The manager lets go of it when the server answers that none follows.
    if (Core::Instance().rewardCalendarManager->GetCalendar() != m_calendar)
        return Init();
    Api().RequestAPI(EApiRequest::RetrievePlayerRewardCalendar);
    Announce::Message("KEY_REWARD_CALENDAR_UNLOCK");
}

// While the panel is hidden the stored label is kept, for OnDisplay to announce.
void RewardCalendarPanel::NewCalendarNotification(const std::string& a_localizedName)
{
    if (!isDisplay)
        return;
    infoText->SetKey("KEY_REWARD_CALENDAR_NEW", {a_localizedName});
    infoPanel->SetActive(true);
    Core::Instance().tempStorage->nextRewardCalendarLabel.clear();
}

void RewardCalendarPanel::OnRewardClaimed(int32_t a_nextClaimIn, int32_t a_claimedStep, int32_t a_dayBought)
{
    if (m_calendar)
        m_calendar->UpdateData(a_nextClaimIn, a_claimedStep, a_dayBought);
    Refresh();
}

void RewardCalendarPanel::OnClickClaimButton()
{
    // m_payToClaim comes from the last Refresh, so the request matches the text on the button.
    Api().RequestAPI(m_payToClaim ? EApiRequest::ClaimCalendarRewardsWithPayment : EApiRequest::ClaimCalendarRewards);
}

void RewardCalendarPanel::ClosePanel()
{
    FireEvent("OnRewardsCalendarClosed");
    HideSelf();
}

} // namespace cb
