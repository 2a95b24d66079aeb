// The messages for the timer, the texts on screen, the camera and its cinematics.
#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "core/popups/MessageManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/Format.h"
#include "engine/text/RichText.h"
#include "gamelink/protocol/DisplayMessages.h"
#include "match/handlers/HandlerTable.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/hud/widgets/SkipWidget.h"
#include "match/hud/widgets/TimerHudWidget.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

namespace {

// Applies the server's messages about the match timer, the texts on screen, the camera and the
// cinematics. AddDisplayHandlers enters each handler with AtOnce, so it runs on receipt without
// waiting for the display's tick, and only while a game mode exists. Nothing is cached here:
// widgets and camera are looked up anew for each message. Counts and flags that must outlast a
// message are kept in the game mode or the temp storage. The timer handlers share one widget,
// which creation initialises and shows, and which deletion merely hides.
TimerHudWidget* FindTimer()
{
    return Core::Instance().hudWidgetManager->GetWidget<TimerHudWidget>(EHudWidgetType::Timer);
}

CameraManager& MatchCamera()
{
    return Require(CameraManager::Instance());
}

// The type decides which field is read: str for 0, id for 1, 2 and 3. For example, type 2 with id
// 7 gives "[PLAYER_7]", and type 3 with id 7 gives "7".
std::string ParameterText(const stc_DisplayGameMessage::Parameter& a_parameter)
{
    switch (a_parameter.type) {
    case 0:
        return Loc(a_parameter.str);
    case 1:
        return Loc(Core::Instance().teamManager->FindTeamName(static_cast<uint8_t>(a_parameter.id)).value_or("???"));
    case 2:
        return Format("[PLAYER_{0}]", a_parameter.id);
    case 3:
        return std::to_string(a_parameter.id);
    default:
        // An unknown type still gives a text, so the parameters after it keep their places: {1} in
        // the message remains the second parameter.
        return "_";
    }
}

void stc_CreateTimer_Action(const stc_CreateTimer& a_message)
{
    if (TimerHudWidget* timer = FindTimer()) {
        // Only the value 1 makes a counting timer; any other number is taken as false.
        timer->Init(a_message.isCounting == 1, a_message.styleId);
        Core::Instance().hudWidgetManager->DisplayWidget(EHudWidgetType::Timer, true);
    }
}

void stc_StartTimer_Action(const stc_StartTimer& a_message)
{
    if (TimerHudWidget* timer = FindTimer())
        timer->StartTimer(static_cast<int64_t>(a_message.zeroTime));
}

void stc_PauseTimer_Action(const stc_PauseTimer& a_message)
{
    if (TimerHudWidget* timer = FindTimer())
        timer->PauseTimer(static_cast<int64_t>(a_message.pauseTime));
}

void stc_DeleteTimer_Action(const stc_DeleteTimer&)
{
    Core::Instance().hudWidgetManager->DisplayWidget(EHudWidgetType::Timer, false);
}

void stc_DisplayGameMessage_Action(const stc_DisplayGameMessage& a_message)
{
    std::vector<FormatArg> arguments;
    for (const stc_DisplayGameMessage::Parameter& parameter : a_message.parameters)
        arguments.emplace_back(ParameterText(parameter));
    // The localized text and the parameters come from different sources and may not fit together.
    // A format that fails is logged under its message key and nothing is shown, instead of the
    // exception leaving the handler.
    try {
        Core::Instance().messageManager->DisplayMessage(FormatList(Loc(a_message.message), arguments), 3,
                                                        MessageManager::EMessageStyle::Game_MiddleCenter);
    } catch (const FormatError&) {
        Logger::LogError(Format("Fail to display game message \"{0}\"", a_message.message));
    }
}

void stc_DisplayInGameMessage_Action(const stc_DisplayInGameMessage& a_message)
{
    LocParams parameters;
    for (const stc_DisplayInGameMessage::Parameter& parameter : a_message.values)
        parameters.push_back(Literal(parameter.value));
    // From milliseconds to seconds. The cast comes before the division so that the fraction
    // survives: 2500 gives 2.5, not 2.
    const float seconds = static_cast<float>(a_message.displayDuration) / 1000;
    Core::Instance().messageManager->DisplayMessage(Loc(a_message.message, parameters), seconds,
                                                    MessageManager::ParseMessageStyle(a_message.style));
}

void stc_PlayCameraAnim_Action(const stc_PlayCameraAnim& a_message)
{
    // Without a camera the message has no effect at all, and the loading panel stays as it is.
    if (CameraManager* camera = CameraManager::Instance()) {
        Core::Instance().loadingPanel->Hide();
        camera->PlayCinematicAnimation(a_message.cameraAnimIndex, false);
    }
}

void stc_UpdateCinematic_Action(const stc_UpdateCinematic& a_message)
{
    // Only stored here. The player summary handler reads it and plays the cinematic if the id is
    // not kNoCinematic, so the id has to be in place before the summary is handled.
    GameMode::Current()->nextCinematicID = a_message.cinematicId;
}

void stc_SkipCinematicStatus_Action(const stc_SkipCinematicStatus& a_message)
{
    const Core& core = Core::Instance();
    // One message is one vote. It is counted before the widget is looked up, so the total stays
    // right even while there is no widget to show it.
    const int votes = ++GameMode::Current()->skipCinematicCount;
    if (auto* widget = core.hudWidgetManager->GetWidget<SkipWidget>(EHudWidgetType::Skip)) {
        widget->UpdateSkipCount(votes, core.teamManager->GetPlayersCount());
        // Only the local player's own vote turns the button off; the votes of others just change
        // the count.
        if (a_message.skippedByPlayerGuid == Self().Guid())
            widget->SetButtonActive(false);
    }
}

void stc_WaitForResume_Action(const stc_WaitForResume&)
{
    Logger::Log("Can resume !", "stc_WaitForResume_Action");
    Core::Instance().tempStorage->canResume = true;
}

void stc_RelocateCamera_Action(const stc_RelocateCamera& a_message)
{
    // A position that is not finite means that the target stays where it is. The zoom level is
    // applied in either case, so a message can change the zoom alone.
    if (IsFinite(a_message.position))
        MatchCamera().SetTarget(a_message.position);
    MatchCamera().SetZoomLevel(a_message.zoomLevel);
}

void stc_ShakeCamera_Action(const stc_ShakeCamera& a_message)
{
    constexpr float kFullWithin = 15; // cells from the source
    constexpr float kNoneBeyond = 25;
    CameraManager* camera = CameraManager::Instance();
    if (!camera)
        return;
    const std::vector<float>& values = a_message.values;
    // The number of values chooses the kind of shake: two for a shake without a source, four for
    // one whose source is at the last two. The first two are handed over in reverse order. For
    // example, {a, b, 10, 20} calls ShakeCameraFrom(b, a, {10, 20}, 15, 25). Any other count does
    // nothing.
    if (values.size() == 2)
        camera->ShakeCamera(values[1], values[0]);
    else if (values.size() == 4)
        camera->ShakeCameraFrom(values[1], values[0], {values[2], values[3]}, kFullWithin, kNoneBeyond);
}

} // namespace

void AddDisplayHandlers(HandlerTable& a_table)
{
    a_table.AtOnce(stc_CreateTimer_Action);
    a_table.AtOnce(stc_StartTimer_Action);
    a_table.AtOnce(stc_PauseTimer_Action);
    a_table.AtOnce(stc_DeleteTimer_Action);
    a_table.AtOnce(stc_DisplayGameMessage_Action);
    a_table.AtOnce(stc_DisplayInGameMessage_Action);
    a_table.AtOnce(stc_PlayCameraAnim_Action);
    a_table.AtOnce(stc_UpdateCinematic_Action);
    a_table.AtOnce(stc_SkipCinematicStatus_Action);
    a_table.AtOnce(stc_WaitForResume_Action);
    a_table.AtOnce(stc_RelocateCamera_Action);
    a_table.AtOnce(stc_ShakeCamera_Action);
    // These two are entered with an empty handler, so their arrival changes nothing in the match.
    a_table.Ignore<stc_UpdateTimerStyle>();
    a_table.Ignore<stc_UpdateCameraAnimations>();
}

} // namespace cb
