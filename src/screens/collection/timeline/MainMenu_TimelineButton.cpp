/*
 * Mirrors the state of the ticket timeline on a button: chest and glow for a stage to claim, and
 * on the larger form a gauge and a line of text. UpdateDisplayedInfos does all of the work, run a
 * frame after the button is enabled and again on each timeline or resource event. OnDisable drops
 * the event registrations, which OnEnable makes anew each time.
 */
#include "screens/collection/timeline/MainMenu_TimelineButton.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "playerdata/timeline/Timeline.h"
#include "playerdata/timeline/TimelineManager.h"
#include "screens/shared/chests/RewardChest.h"

namespace cb {

void MainMenu_TimelineButton::Describe(Type<MainMenu_TimelineButton>& a_type)
{
    a_type.Field("rewardChest", &MainMenu_TimelineButton::rewardChest);
    a_type.Field("glow", &MainMenu_TimelineButton::glow);
    a_type.Optional("buttonBackground", &MainMenu_TimelineButton::buttonBackground);
    a_type.Optional("timelineNextStepText", &MainMenu_TimelineButton::timelineNextStepText);
    a_type.Optional("playerExpBar", &MainMenu_TimelineButton::playerExpBar);
    a_type.Field("goldSprite", &MainMenu_TimelineButton::goldSprite);
    a_type.Field("silverSprite", &MainMenu_TimelineButton::silverSprite);
    a_type.Action("DisplayTimelinePanel", &MainMenu_TimelineButton::DisplayTimelinePanel);
}

void MainMenu_TimelineButton::OnEnable()
{
    for (const char* event : {"Self_TimelineUpdate", "Self_ResourcesUpdated"})
        Core::Instance().eventManager->RegisterEvent(event, *this, &MainMenu_TimelineButton::UpdateDisplayedInfos);
    // A panel is active for a moment as it loads, before there is an account to ask about.
    StartTask(UpdateOnceShown());
}

Task MainMenu_TimelineButton::UpdateOnceShown()
{
    co_await NextFrame();
    UpdateDisplayedInfos();
}

void MainMenu_TimelineButton::OnDisable()
{
    // The event manager may already be gone when the button is disabled, so it is tested before
    // use.
    if (EventManager* events = Core::Instance().eventManager)
        events->UnregisterAll(*this);
}

void MainMenu_TimelineButton::UpdateDisplayedInfos()
{
    // Holding the shared pointer for the whole method keeps the timeline alive while ShowProgress
    // works with the raw one.
    const std::shared_ptr<Timeline> timeline = Core::Instance().timelineManager->GetTimeline();
    const bool stageWaits = timeline && timeline->HasStageToClaim();
    rewardChest->AvailableReward(stageWaits);
    glow->SetActive(stageWaits);
    // Only the background is tested, so a button that has one must also have the text and the
    // gauge, which ShowProgress uses. A finished timeline is passed as null and so looks the same
    // as none.
    if (buttonBackground)
        ShowProgress(timeline && !timeline->IsFinished() ? timeline.get() : nullptr);
}

void MainMenu_TimelineButton::ShowProgress(const Timeline* a_timeline)
{
    buttonBackground->sprite = a_timeline ? goldSprite : silverSprite;
    playerExpBar->SetActive(a_timeline != nullptr);
    if (!a_timeline) {
        timelineNextStepText->SetKey("KEY_TIMELINE_NO_AVAILABLE");
    } else if (a_timeline->HasStageToClaim()) {
        // A stage to claim takes precedence over the count towards the next, so the gauge is shown
        // full.
        playerExpBar->fillAmount = 1;
        timelineNextStepText->SetKey("KEY_TIMELINE_NEW_REWARD_UNLOCKED");
    } else {
        const auto [from, to] = a_timeline->GetNearSteps(a_timeline->currentTickets);
        // Progress is counted from the step below, not from zero. Between steps at 100 and 300,
        // 150 tickets give 50 won of a span of 200: a fill of 0.25 and the text "50 / 200".
        // Widening to 64 bits before subtracting keeps narrower types from wrapping.
        const int64_t won = int64_t{a_timeline->currentTickets} - from;
        const int64_t span = int64_t{to} - from;
        playerExpBar->fillAmount = InverseLerp(0, static_cast<float>(span), static_cast<float>(won));
        timelineNextStepText->SetText(Format("{0} / {1} <sprite name=ticket>", won, span));
    }
}

void MainMenu_TimelineButton::DisplayTimelinePanel()
{
    // Without a timeline a press does nothing, while a finished one still opens the panel.
    if (const Core& core = Core::Instance(); core.timelineManager->GetTimeline())
        core.uiManager->DisplayPanel("TimelinePanel");
}

} // namespace cb
