/*
 * Builds a DeviceServices whose members are all replaced by sandbox versions, with one host shared
 * by those that need it.
 */
#include "engine/services/sandbox/Sandbox.h"

#include "engine/services/sandbox/SandboxIdentity.h"
#include "engine/services/sandbox/SandboxMedia.h"
#include "engine/services/sandbox/SandboxStore.h"

namespace cb {

std::shared_ptr<DeviceServices> MakeSandboxServices(const std::shared_ptr<SandboxHost>& a_host)
{
    // The constructor has already filled every member with an unavailable service, which the
    // assignments below destroy.
    auto services = std::make_shared<DeviceServices>();
    services->store = std::make_unique<SandboxStore>(a_host);
    services->gameSignIn = std::make_unique<SandboxSignIn>(a_host);
    services->socialNetwork = std::make_unique<SandboxSocialNetwork>(a_host);
    services->rewardedVideo = std::make_unique<SandboxVideo>(a_host);
    services->localNotifications = std::make_unique<SandboxNotifications>(a_host);
    // The names differ so that the log shows which of the two received an event.
    services->analytics = std::make_unique<SandboxAnalytics>("Analytics");
    services->secondAnalytics = std::make_unique<SandboxAnalytics>("SecondAnalytics");
    return services;
}

} // namespace cb
