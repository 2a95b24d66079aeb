/*
 * Gives the sandbox's device services what they need from the game: a sheet that asks the player,
 * a message for a notice, a request that reports a watched video, and a picture. The player's
 * answer and the result of the report come back later, through the callbacks that were passed in.
 * MakeDeviceServices decides whether any of this is used.
 */
#include "online/sandbox/SandboxPresenter.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/modes/ModeManager.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"
#include "engine/text/RichText.h"
#include "online/sandbox/SandboxSheet.h"
#include "playerdata/Announce.h"
#include "playerdata/DisplayAssets.h"

namespace cb {
namespace {

constexpr float kNotificationDuration = 5; // seconds

} // namespace

void SandboxPresenter::Ask(EPrompt a_prompt, const std::string& a_subject, Callback<bool> a_answer)
{
    const auto sheet = LoadNamedAsset<NodeTemplate>("SandboxSheet", "scenes");
    // Under the root, so that a change of scene cannot swallow the answer.
    Require(sheet.get())
        .Instantiate<SandboxSheet>(&Stage::Current().Root())
        .Show(a_prompt, a_subject, std::move(a_answer));
}

// A notice is no reason to cover a battle.
void SandboxPresenter::ShowNotification(const LocalNotification& a_notification)
{
    if (Core::Instance().modeManager->IsInMode("StartMode"))
        Announce::Text(Loc("KEY_SANDBOX_NOTIFICATION", {Literal(a_notification.text)}), kNotificationDuration);
}

void SandboxPresenter::ReportVideoReward(const std::string& a_gamerSid, Callback<bool> a_done)
{
    StartTask(*this, PostVideoReward(a_gamerSid, std::move(a_done)));
}

// Takes its arguments by value because the task runs on over several frames, when the caller's
// string may be gone. The result is true only for a success status; an exchange that ends without
// a response reports false, so a_done hears of that as well.
Task SandboxPresenter::PostVideoReward(std::string a_gamerSid, Callback<bool> a_done)
{
    const Core& core = Core::Instance();
    const auto exchange = core.httpClient->Send({.method = EHttpMethod::Post,
                                                 .url = Require(core.CurrentHosts()).api + "/sandbox/ads/reward",
                                                 .form = {{"gamerSid", a_gamerSid}}});
    while (!exchange->IsDone())
        co_await NextFrame();
    a_done(exchange->Response() && exchange->Response()->IsSuccess());
}

std::shared_ptr<const Sprite> SandboxPresenter::UserPicture()
{
    return LoadUiSprite("Face_Tinker");
}

std::shared_ptr<DeviceServices> MakeDeviceServices(std::string_view a_setting)
{
    // The comparison is exact: "Sandbox" gives the plain services.
    return a_setting == "sandbox" ? MakeSandboxServices(std::make_shared<SandboxPresenter>())
                                  : std::make_shared<DeviceServices>();
}

} // namespace cb
