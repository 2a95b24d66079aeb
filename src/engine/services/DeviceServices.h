// What a phone offers to a game beyond its screen and its network. None of the services is ever null.
#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/Identity.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/Store.h"

#include <memory>

namespace cb {

class DeviceServices {
public:
    // Services that each report themselves unavailable.
    DeviceServices();

    std::unique_ptr<Store> store;
    std::unique_ptr<GameSignIn> gameSignIn;
    std::unique_ptr<SocialNetwork> socialNetwork;
    std::unique_ptr<RewardedVideo> rewardedVideo;
    std::unique_ptr<LocalNotifications> localNotifications;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Analytics> secondAnalytics;
};

} // namespace cb
