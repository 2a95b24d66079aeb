// A marker that keeps its size on the screen whatever the zoom, and goes at a server time.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class ScreenSizedEntity : public Entity {
public:
    static void Describe(Type<ScreenSizedEntity>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;

    float initialScaleAt = 15; // The camera size at which its scale is 1.
    int64_t releaseAt = 0;     // 0 is never.

protected:
    // After the camera has moved.
    void LateUpdate() override;
};

} // namespace cb
