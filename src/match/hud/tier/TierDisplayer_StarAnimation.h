// A star that rises from the place on the map where it was won or lost, then flies to its place on the gauge.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "playerdata/TempStorage.h"

namespace cb {

class ParticleEffect;

class TierDisplayer_StarAnimation : public Component {
public:
    static void Describe(Type<TierDisplayer_StarAnimation>& a_type);

    void StartAnim(const TempStorage::StarAnimData& a_origin);
    void StopAnim();
    bool IsPlaying() const { return m_animTask.IsRunning(); }

    Ref<ParticleEffect> trailPSystem;

private:
    Task AnimationRoutine(Vec2 a_worldPosition);

    TaskHandle m_animTask;
};

} // namespace cb
