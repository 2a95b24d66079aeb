// One item of a burst: it leaps to a point nearby, then flies to its counter.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class CurrencyAnimationGroup;

class CurrencyAnimation : public Component {
public:
    static void Describe(Type<CurrencyAnimation>& a_type);

    // In world positions.
    void StartAnim(Vec2 a_start, Vec2 a_mid, Vec2 a_end);
    void SetData(int a_value) { value = a_value; }

    // Both run over the flight, from 0 to 1. The path is at the start at 0, at the middle at 1 and at the end at 2.
    Curve posCurve;
    Curve scaleCurve;
    float duration = 2;
    Ref<CurrencyAnimationGroup> group;
    std::string burstFxClip; // The sound bank's entry for the landing.
    int value = 0;           // The amount that it carries.

private:
    void Update() override;

    Vec2 m_startPos{0};
    Vec2 m_midPos{0};
    Vec2 m_endPos{0};
    float m_timeleft = 0;
};

} // namespace cb
