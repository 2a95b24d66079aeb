// Local stand-ins for the device's services, so that every flow can be carried to its end on a desktop.
#pragma once

#include "engine/services/DeviceServices.h"

#include <memory>
#include <string>

namespace cb {

// What the stand-ins need from the program: a screen of their own, and a way to the development server.
class SandboxHost {
public:
    enum class EPrompt { Purchase, SignIn, SocialLogin, Share, Video };

    virtual ~SandboxHost() = default;

    // Shows what the real service would, marked as a sandbox, and tells whether the player went through with it.
    virtual void Ask(EPrompt a_prompt, const std::string& a_subject, Callback<bool> a_answer) = 0;
    virtual void ShowNotification(const LocalNotification& a_notification) = 0;
    // Stands for the call that a video service makes to the game's server; tells whether that accepted it.
    virtual void ReportVideoReward(const std::string& a_gamerSid, Callback<bool> a_done) = 0;
    virtual std::shared_ptr<const Sprite> UserPicture() = 0;
};

// What they remember between runs goes into the preferences, under keys that begin with "Sandbox_".
std::shared_ptr<DeviceServices> MakeSandboxServices(const std::shared_ptr<SandboxHost>& a_host);

} // namespace cb
