// Lends the game's screen and its way to the server to the sandbox's device services.
#pragma once

#include "engine/scene/Task.h"
#include "engine/services/sandbox/Sandbox.h"

#include <memory>
#include <string>
#include <string_view>

namespace cb {

class SandboxPresenter final : public Object, public SandboxHost {
public:
    void Ask(EPrompt a_prompt, const std::string& a_subject, Callback<bool> a_answer) override;
    void ShowNotification(const LocalNotification& a_notification) override;
    void ReportVideoReward(const std::string& a_gamerSid, Callback<bool> a_done) override;
    std::shared_ptr<const Sprite> UserPicture() override;

private:
    Task PostVideoReward(std::string a_gamerSid, Callback<bool> a_done);
};

// The services that the setting "deviceServices" names: "sandbox", or else none.
std::shared_ptr<DeviceServices> MakeDeviceServices(std::string_view a_setting);

} // namespace cb
