// The state of one tween, and the stage's service that advances them all.
#pragma once

#include "engine/animation/Tween.h"

#include <vector>

namespace cb {

struct TweenState {
    struct Part {
        std::shared_ptr<TweenState> tween;
        bool finished = false;
    };

    bool IsActive() const { return !ended && target.IsAlive(); }
    // With its delay and all its passes; infinite for one that loops for ever.
    float TotalSeconds() const;

    // Shows the state at a time from the start, and returns whether that is the end.
    bool Seek(float a_seconds);
    void Finish();

    Lifetime target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Callback<> onComplete;
    std::vector<Part> parts; // Of a sequence, by their delay, which includes their place in it.
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    int passes = 1;
    ELoop loop = ELoop::Restart;
    EEase ease = EEase::OutQuad;
    ETimeBase timeBase = ETimeBase::Scaled;

    float elapsed = 0;
    int currentPass = 0;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;

private:
    void SeekParts(float a_seconds);
};

class TweenRunner : public Object {
public:
    TweenRunner();

    static TweenRunner& Current();

    std::shared_ptr<TweenState> Start(Object& a_target);
    // The active tweens of a target at this moment.
    std::vector<Tween> TweensOf(const Object& a_target) const;

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace cb
