/*
 * Advances a stage's tweens in its animation phase. Advance adds the frame's time to each tween's
 * elapsed time and hands the sum to Seek, which works out the pass and the progress from it, then
 * calls the apply function or seeks the parts of a sequence. When Seek reports the end, Finish
 * marks the tween as ended and runs its completion function. Ended tweens, and those that became
 * parts, leave the list after the walk.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace cb {
namespace {

// Frame times that add up to a duration exactly must not miss it by rounding.
constexpr float kTolerance = 1e-5f;
constexpr float kNever = std::numeric_limits<float>::infinity();

} // namespace

float TweenState::TotalSeconds() const
{
    return passes == Tween::kForever ? kNever : delay + duration * static_cast<float>(passes);
}

bool TweenState::Seek(float a_seconds)
{
    if (a_seconds + kTolerance < delay)
        return false;
    // Taken out before the call, so it runs once however many passes follow.
    if (begin)
        std::exchange(begin, {})();

    // The end is set outright as the last pass at progress 1, free of rounding. Before it, with
    // delay 1 and passes of 0.5, time 2.2 gives position 2.4: pass 2 at progress 0.4.
    const bool atEnd = a_seconds + kTolerance >= TotalSeconds();
    int pass = passes - 1;
    float progress = 1;
    if (!atEnd && duration > 0) {
        const float position = std::max(a_seconds - delay, 0.0f) / duration;
        pass = static_cast<int>(position);
        progress = position - static_cast<float>(pass);
    }

    if (apply) {
        // Odd passes run backwards, so a Yoyo of two passes ends at progress 0, where it began.
        const bool returning = loop == ELoop::Yoyo && pass % 2 == 1;
        apply(Eased(ease, returning ? 1 - progress : progress));
        return atEnd;
    }
    if (std::exchange(currentPass, pass) != pass) {
        // Runs out the pass just left, so that parts which end between two frames still complete,
        // before all are made ready for the next one.
        SeekParts(duration);
        for (Part& part : parts)
            part.finished = false;
    }
    SeekParts(progress * duration);
    return atEnd;
}

// By index, as a part's completion function may add to the sequence, or end it.
void TweenState::SeekParts(float a_seconds)
{
    for (size_t index = 0; index < parts.size() && IsActive(); ++index) {
        // Refers to the state, not to its slot, so it stays valid when the vector grows.
        TweenState& tween = *parts[index].tween;
        if (parts[index].finished || !tween.IsActive() || !tween.Seek(a_seconds))
            continue;
        parts[index].finished = true;
        // Called without Finish, which would end the part and keep it out of the sequence's next
        // pass.
        tween.onComplete();
    }
}

void TweenState::Finish()
{
    if (!IsActive())
        return;
    // Set first, so a completion function that calls Complete on its own tween does not run again.
    ended = true;
    onComplete.CallOnce();
}

TweenRunner::TweenRunner()
{
    Stage::Current().On(EPhase::Animation).Connect(*this, &TweenRunner::Advance);
}

TweenRunner& TweenRunner::Current()
{
    return Stage::Current().Service<TweenRunner>();
}

std::shared_ptr<TweenState> TweenRunner::Start(Object& a_target)
{
    const auto& tween = m_tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = a_target.Life();
    return tween;
}

std::vector<Tween> TweenRunner::TweensOf(const Object& a_target) const
{
    std::vector<Tween> found;
    for (const auto& tween : m_tweens) {
        if (tween->target == a_target.Life() && !tween->ended && !tween->inSequence)
            found.emplace_back(tween);
    }
    return found;
}

void TweenRunner::Advance()
{
    // Tweens started during the walk go to the end of the list and wait for the next frame.
    // Nothing is erased until the walk is over, so the indices hold.
    for (size_t index = 0, count = m_tweens.size(); index < count; ++index) {
        TweenState& tween = *m_tweens[index];
        if (!tween.IsActive() || tween.paused || tween.inSequence)
            continue;
        tween.elapsed += Time::Delta(tween.timeBase);
        const bool survived = Guarded("Tween", [&tween] {
            if (tween.Seek(tween.elapsed))
                tween.Finish();
        });
        // A tween whose step failed is ended rather than tried again each frame.
        tween.ended |= !survived;
    }
    std::erase_if(m_tweens, [](const auto& a_tween) { return !a_tween->IsActive() || a_tween->inSequence; });
}

} // namespace cb
