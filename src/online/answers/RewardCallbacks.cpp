/*
 * Turns the server's answers about timelines, calendars, leagues, events, levels and codes into
 * changes of the player's data and of the screen. A callback first parses the body into a typed
 * answer; without one it returns, in most cases after showing the failure. Gains are applied to
 * the data before they are revealed, and open panels are looked up afresh and skipped when absent.
 * Details the answer lacks, such as the league, are taken from the request's path. The temporary
 * storage carries state between callbacks and screens, such as the flag for a new calendar and the
 * gains still to be shown.
 */
#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/storage/Storage.h"
#include "online/answers/Callbacks.h"
#include "online/answers/Claims.h"
#include "online/answers/RewardAnswers.h"
#include "online/notifications/NotificationsManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/calendar/RewardCalendarManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "playerdata/views/CollectionViews.h"

#include <algorithm>
#include <utility>

namespace cb {
namespace {

// 86400, the wait used when a calendar gives no positive delay of its own.
constexpr int32_t kSecondsPerDay = 24 * 60 * 60;

// For these claims a 400 only means that there is nothing to take yet.
constexpr ApiAnswer::Refusal kNothingToClaim{400, "", ""};

RewardCalendarView* CalendarPanel()
{
    // Null when the panel is not found, so callers test the result before using it.
    return Core::Instance().uiManager->FindPanel<RewardCalendarView>("RewardCalendarPanel");
}

void RemindOfCalendarIn(int32_t a_seconds)
{
    NotificationsManager& notifications = *Core::Instance().notificationsManager;
    // The delay counts from now, in seconds, and the notification itself comes from the shared
    // notification data.
    notifications.ScheduleNotificationIn(a_seconds, notifications.notificationsData->newCalendarRewardNotification);
}

// False when the day was the calendar's last: its successor is on its way, and the answer's figures are void.
bool ClaimCalendarDay(const ClaimCalendarRewards_ReponseJson& a_claim)
{
    // The data changes before the flag below is read, so a flag raised while the gains are applied
    // already counts for this claim.
    ApplyClaim(a_claim.gainNotification, EGainOrigin::RewardCalendar);
    // Reads and clears the flag in one step. Left set, it would make the next claim look like the
    // last day of its calendar too.
    const bool goesOn = !std::exchange(Core::Instance().tempStorage->newRewardCalendar, false);
    // After the last day the panel is not updated, because the three figures describe a calendar
    // that has ended.
    if (RewardCalendarView* panel = CalendarPanel(); panel && goesOn)
        panel->OnRewardClaimed(a_claim.nextRewardIn, a_claim.lastReward, a_claim.dayBought);
    // The reward is shown in both cases, after the panel has its new state.
    RevealClaim(a_claim.gainNotification, EGainOrigin::RewardCalendar);
    return goesOn;
}

} // namespace

void Answers::RetrievePlayerTimelines_Callback(const ApiAnswer& a_answer)
{
    const auto answer = a_answer.Read<RetrievePlayerTimelines_ResponseJson>();
    // A failed retrieval is silent and leaves the held timelines as they were.
    if (!answer)
        return;
    TimelineManager& timelines = *Core::Instance().timelineManager;
    for (const auto& held : timelines.GetAllTimelines())
        if (!FindBy(answer->timelines, held->guid, &TimelineRecord::guid))
            timelines.DeleteTimeline(held->guid);
    for (const TimelineRecord& record : answer->timelines) {
        // Asked before CreateTimeline, because afterwards the guid could be found for a new
        // timeline as well.
        const bool isNew = !timelines.GetTimeline(record.guid);
        const auto timeline = timelines.CreateTimeline(record.guid);
        timeline->SetData(record);
        timeline->RefreshTimeline();
        // Only a timeline first met in this answer is marked; the seen state of one already held
        // is not touched here.
        if (isNew)
            timeline->MarkAsSeen();
    }

    // The timeline screen reveals what the last season gave; without a timeline, that screen cannot be opened.
    const JsonGains& previous = answer->previousSeasonGains;
    ApplyClaim(previous, answer->timelines.empty() ? EGainOrigin::None : EGainOrigin::Timeline);
    // Appends to the gains still waiting to be shown, so those left by an earlier answer are kept.
    std::ranges::copy(previous.gains,
                      std::back_inserter(Core::Instance().tempStorage->previousTimelineRewardsToNotify));
    Announce::Event("Self_TimelineUpdate");
}

void Answers::ClaimTimelineRewards_Callback(const ApiAnswer& a_answer)
{
    const auto payload = a_answer.Read<JsonGains>();
    if (payload)
        ApplyAndRevealClaim(*payload, EGainOrigin::Timeline);
    else
        a_answer.ShowFailure({kNothingToClaim});
    // The panel hears of the outcome either way, and after the gains are applied, so on success it
    // can already read the new state.
    if (auto* panel = Core::Instance().uiManager->FindPanel<TimelineView>("TimelinePanel"))
        panel->ClaimRewardsCallback(payload.has_value());
}

void Answers::RetrievePlayerRewardCalendar_Callback(const ApiAnswer& a_answer)
{
    RewardCalendarManager& calendars = *Core::Instance().rewardCalendarManager;
    const auto calendar = a_answer.Read<RetrieveRewardCalendar_ReponseJson>();
    if (!calendar) {
        // A 404 means the player has no calendar: the held ones are dropped without a message. Any
        // other failure keeps them and is shown.
        if (a_answer.Status() == 404)
            calendars.DeleteAllCalendars();
        else
            a_answer.ShowFailure();
        return;
    }
    // Cleared only once the answer has parsed, so that the new calendar is the only one held.
    calendars.DeleteAllCalendars();
    calendars.CreateCalendar(*calendar);
    // Comes after CreateCalendar, so that the panel is set up from the new calendar.
    if (RewardCalendarView* panel = CalendarPanel())
        panel->Init();
    // A nextClaimIn of 3600 reminds in an hour; 0 or a negative value reminds in 86400 seconds, a
    // day from now.
    RemindOfCalendarIn(calendar->nextClaimIn > 0 ? calendar->nextClaimIn : kSecondsPerDay);
}

void Answers::ClaimCalendarRewards_Callback(const ApiAnswer& a_answer)
{
    const auto claim = a_answer.Read<ClaimCalendarRewards_ReponseJson>();
    // On success, ClaimCalendarDay must stay on the left of the && below: it does the claiming,
    // and its false result keeps nextRewardIn of an ended calendar from setting a reminder.
    if (!claim)
        a_answer.ShowFailure({{400, "MustWait", ""},
                              {400, "EndOfCalendar", ""},
                              {400, "TryAgain", ""},
                              {400, "", "KEY_GENERIC_ERROR_OCCURED"}},
                             "");
    else if (ClaimCalendarDay(*claim) && claim->nextRewardIn > 0)
        RemindOfCalendarIn(claim->nextRewardIn);
}

void Answers::ClaimCalendarRewardsWithPayment_Callback(const ApiAnswer& a_answer)
{
    const auto claim = a_answer.Read<ClaimCalendarRewards_ReponseJson>();
    if (!claim) {
        a_answer.ShowFailure({{400, "MustWait", ""},
                              {400, "EndOfCalendar", ""},
                              {400, "AllRewardCollected", ""},
                              {400, "UpToDate", ""},
                              {400, "TryAgain", ""},
                              {400, "NotEnoughCurrency", "KEY_SHOP_FORBIDDEN_ACTION_NOT_ENOUGH_RESOURCE"},
                              {400, "", "KEY_GENERIC_ERROR_OCCURED"}},
                             "");
        return;
    }
    // The price leaves before the day's gains come in, so gains in the same currency are added to
    // the reduced balance.
    for (const auto& [currency, amount] : claim->cost)
        Self().RemoveCurrency(currency, amount);
    // The result is not used: a paid day sets no new reminder.
    ClaimCalendarDay(*claim);
}

void Answers::ClaimEventRewards_Callback(const ApiAnswer& a_answer)
{
    const auto payload = a_answer.Read<JsonGains>();
    if (!payload) {
        a_answer.ShowFailure({kNothingToClaim});
        return;
    }
    // The path's first part names the event. The mark is stored only after a successful claim,
    // since a refusal has returned above.
    if (a_answer.Path(0) == "easteregg_zeppelin")
        Prefs().SetInt("Zeppelin", 1);
    // Event rewards share the shop's origin, so they are applied and revealed the way a purchase
    // is.
    ApplyAndRevealClaim(*payload, EGainOrigin::Shop);
}

void Answers::ClaimLeagueRewards_Callback(const ApiAnswer& a_answer)
{
    const auto claim = a_answer.Read<ClaimLeagueRewards_ReponseJson>();
    if (!claim) {
        a_answer.ShowFailure({kNothingToClaim});
        return;
    }
    ApplyAndRevealClaim(claim->gainNotification, EGainOrigin::Leagues);
    // The league is found by the name in the request's path. When it is unknown, the gains still
    // stand and only the timer is left out. With the clock at 1000 and a nextRewardIn of 3600, the
    // next reward is due at 4600.
    if (const auto league = Self().GetLeagueData(a_answer.Path(0)))
        league->rewardAvailableAt = Time::RealSeconds() + claim->nextRewardIn;
    // Sent after the new time is stored, so that listeners restarting their timers read that one.
    Announce::Event("ResetLeagueRewardTimers");
}

void Answers::ClaimMidLevelRewards_Callback(const ApiAnswer& a_answer)
{
    const auto claim = a_answer.Read<ClaimMidLevelRewards_ReponseJson>();
    if (!claim) {
        a_answer.ShowFailure({kNothingToClaim});
        Announce::UiSound("Error");
        return;
    }
    // Set before the gains are revealed, so that anything drawn during the reveal already sees the
    // new value.
    GameUtility::SetCurrentRewardExp(claim->newRewardExp);
    ApplyAndRevealClaim(claim->gainNotification, EGainOrigin::LevelReward);
}

void Answers::ClaimPendingRewards_Callback(const ApiAnswer& a_answer)
{
    const auto pending = a_answer.Read<ClaimPendingRewards_ResponseJson>();
    if (!pending)
        return;
    // Each payload carries its own origin, which decides between three ways. LevelUp, RedeemedCode
    // and ConnectionReward are applied under their origin and queued for display. Match and Story
    // keep their origin but are not queued here. Everything else, Shop for example, is applied
    // under None.
    for (const JsonGains& payload : pending->gains) {
        using enum EGainOrigin;
        const EGainOrigin origin = GameUtility::ParseGainOrigin(payload.origin);
        const bool revealed = origin == LevelUp || origin == RedeemedCode || origin == ConnectionReward;
        const bool releasedAtHome = origin == Match || origin == Story;
        GameUtility::TreatGains(payload, false, pending->upToDatePlayerInfo,
                                revealed || releasedAtHome ? origin : None);
        if (revealed)
            GameUtility::AddNewGains(payload.gains, origin);
    }
    // Called once after the loop, so that all queued payloads are shown together and not one
    // notification per payload.
    GameUtility::DisplayGainNotification();
}

void Answers::RedeemCode_Callback(const ApiAnswer& a_answer)
{
    if (const auto payload = a_answer.Read<JsonGains>()) {
        ApplyAndRevealClaim(*payload, EGainOrigin::RedeemedCode);
        Announce::UiSound("NormalClick");
        return;
    }
    a_answer.ShowFailure({
        {400, "NotActiveYet", "KEY_REDEEM_CODE_NOT_ACTIVE_YET"},
        {400, "Expired", "KEY_REDEEM_CODE_EXPIRED"},
        {400, "CodeUsedTooManyTimes", "KEY_REDEEM_CODE_USED_TOO_MANY_TIMES"},
        {400, "AlreadyRedeemed", "KEY_REDEEM_CODE_ALREADY_REDEEMED"},
        {400, "InvalidCode", "KEY_REDEEM_CODE_INVALID"},
        {400, "", ""},
    });
    // A request that got no response at all plays no error sound; a refusal does.
    if (a_answer.HasResponse())
        Announce::UiSound("Error");
}

} // namespace cb
