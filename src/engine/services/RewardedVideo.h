// Videos that the player watches for a reward. The service itself tells the game's server who has earned one.
#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace cb {

enum class EVideoResult { Failed, Skipped, Finished };

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Initialize(const std::string& a_gameId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& a_placement) const = 0;
    // `a_gamerSid` is what the server will know the player by.
    virtual void Show(const std::string& a_placement, const std::string& a_gamerSid, Callback<EVideoResult> a_done) = 0;
};

} // namespace cb
