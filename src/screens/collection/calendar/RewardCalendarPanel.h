// The calendar of daily rewards: today's is free, and those that were missed can be bought.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {

class Button;
class ClipPlayer;
class LocalizedText;
class RewardCalendar;
class RewardCalendarItem;

class RewardCalendarPanel : public UIPanel, public RewardCalendarView {
public:
    static void Describe(Type<RewardCalendarPanel>& a_type);

    void OnLoad() override;
    void OnUnload() override;
    void OnDisplay() override;

    // Needed again when the manager's calendar changes: until then the panel keeps the one it
    // took.
    void Init() override;
    // Every second, whether or not the panel is shown.
    void RefreshTimer() override;
    void NewCalendarNotification(const std::string& a_localizedName) override;
    void OnRewardClaimed(int32_t a_nextClaimIn, int32_t a_claimedStep, int32_t a_dayBought) override;

    void OnClickClaimButton();
    void ClosePanel();

    Ref<LocalizedText> label;
    Ref<RewardCalendarItem> rewardCalendarItemTemplate;
    Ref<Node> infoPanel;
    Ref<LocalizedText> infoText;
    Ref<LocalizedText> timerText;
    Ref<LocalizedText> nextCalendarInText;
    Ref<Button> claimButton;
    Ref<LocalizedText> claimButtonText;
    Ref<Node> vfxButton;
    Ref<ClipPlayer> buttonAnimation;

private:
    void Refresh();
    void RefreshTimeTexts();
    void EnabledClaimButton(bool a_isEnabled);
    // Reads m_calendar without a test, so it may be called only when there is one.
    std::string GetPrice(int64_t a_dayBought) const;
    void OnExpired();

    // Set only by Init, and null when there is no calendar. The panel can hold it longer than the
    // manager does, which OnExpired detects by comparing the pointers.
    std::shared_ptr<RewardCalendar> m_calendar;
    // One item per day, in day order.
    std::vector<Ref<RewardCalendarItem>> m_rewardCalendarItems;
    // True when the next day has to be bought; written by Refresh, read on the click.
    bool m_payToClaim = false;
};

} // namespace cb
