/*
 * Sends the start and the end of a match to two analytics services, which get different fields:
 * the first is keyed by the match's name, the second by the story level. Each report to the second
 * service is followed at once by a flush. The end report reads the mode's fields, so the exit
 * reason has to be set before it runs.
 */
#include "match/MatchAnalytics.h"

#include "core/Core.h"
#include "engine/base/EnumNames.h"
#include "engine/services/DeviceServices.h"
#include "match/GameMode.h"
#include "match/hud/results/EndGameAnim.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"

namespace cb {

namespace {

// -1 outside the story.
int32_t StoryLevel()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    return storage.isAStoryMatch ? storage.selectedMatchProgressionId : -1;
}

} // namespace

void ReportMatchStart(const std::string& a_matchName)
{
    const Core& core = Core::Instance();
    const DeviceServices& services = *core.deviceServices;
    // The exchange sets the flag and returns its old value, so only the first match since the flag
    // was clear is reported here.
    if (!std::exchange(core.tempStorage->hasPlayedOnceDuringTheSession, true))
        services.analytics->Report("FirstGameSinceStartup", {{"timeSinceAppStart", core.lastStartModeDuration}});
    services.analytics->LevelStart(a_matchName, {{"GroupSize", core.groupManager->GetConnectedPlayerCount()}});
    services.secondAnalytics->Report("level_start", {{"level", StoryLevel()}});
    services.secondAnalytics->Flush();
}

void ReportMatchEnd(const std::string& a_matchName, const GameMode& a_mode)
{
    const DeviceServices& services = *Core::Instance().deviceServices;
    std::string result(EnumName(a_mode.exitReason));
    double seconds = a_mode.timeSinceEnter();
    services.analytics->LevelComplete(a_matchName, {{"ExitReason", result}, {"GameModeDuration", seconds}});

    // With a summary, the second service gets its result and duration instead of the exit reason
    // and the mode's clock: a matchDuration of 90500 becomes 90.5 seconds.
    if (const std::optional<stc_PlayerSummary>& summary = a_mode.playerSummary) {
        result = EnumName(static_cast<EndGameAnim::EMode>(summary->endAnimValue));
        seconds = summary->matchDuration / 1000.0;
    }
    services.secondAnalytics->Report("level_finish", {{"level", StoryLevel()}, {"result", result}, {"time", seconds}});
    services.secondAnalytics->Flush();
}

} // namespace cb
