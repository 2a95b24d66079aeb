// An effect that releases itself after a time.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class TimeoutEntity : public Entity {
public:
    static void Describe(Type<TimeoutEntity>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void Manage() override;

    float duration = 1; // Seconds.
    float timeLeft = 0;
    // How it is turned when it is born at an anchor; with neither, as the anchor is.
    bool randomStartRotation = true;
    bool screenOriented = false;
};

} // namespace cb
