/*
 * Tween handles hold weak references to states that the stage's TweenRunner advances, and every
 * change goes through Change, which reaches a state only while it is active. The field, node and
 * punch tweens are all built on TweenProgress, which registers a state with an apply function and
 * an optional begin function. A sequence is a state without an apply function: Append, Join and
 * Insert place other tweens in it by adding their start time to their delay, and from then on the
 * sequence drives them.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/FieldPath.h"
#include "engine/animation/TweenRunner.h"
#include "engine/scene/Node.h"

namespace cb {

Tween& Tween::Change(const std::function<void(TweenState&)>& a_change)
{
    // The lock keeps the state alive during the call, even if a completion function run by
    // a_change makes the runner let go of it. As a_change runs before this returns or not at all,
    // callers may capture their arguments by reference and move from them.
    if (const auto state = m_state.lock(); state && state->IsActive())
        a_change(*state);
    return *this;
}

Tween& Tween::Ease(EEase a_ease)
{
    return Change([=](TweenState& a_state) { a_state.ease = a_ease; });
}

Tween& Tween::Delay(float a_seconds)
{
    // Insert adds a part's place to this same field, so a part needs its delay before it joins a
    // sequence: Delay(0.5) and then Insert at 2 starts it at 2.5, while the other order leaves
    // 0.5.
    return Change([=](TweenState& a_state) { a_state.delay = a_seconds; });
}

Tween& Tween::Loops(int a_count, ELoop a_mode)
{
    return Change([=](TweenState& a_state) {
        // Any negative count means for ever, and 0 still gives one pass.
        a_state.passes = a_count < 0 ? kForever : std::max(a_count, 1);
        a_state.loop = a_mode;
    });
}

Tween& Tween::Timed(ETimeBase a_timeBase)
{
    // Has no effect on a part, which is shown at the time of its sequence.
    return Change([=](TweenState& a_state) { a_state.timeBase = a_timeBase; });
}

Tween& Tween::OnComplete(Callback<> a_callback)
{
    return Change([&](TweenState& a_state) { a_state.onComplete = std::move(a_callback); });
}

Tween& Tween::Append(const Tween& a_part)
{
    return Change([&](TweenState& a_state) {
        // Set before Join, which reads it. In a sequence 0.5 long, a part of 0.3 starts at 0.5 and
        // the duration becomes 0.8; a later Join starts at 0.5 too.
        a_state.lastAppendedAt = a_state.duration;
        Join(a_part);
    });
}

Tween& Tween::Join(const Tween& a_part)
{
    return Change([&](TweenState& a_state) { Insert(a_state.lastAppendedAt, a_part); });
}

Tween& Tween::Insert(float a_seconds, const Tween& a_part)
{
    return Change([&](TweenState& a_state) {
        const auto part = a_part.m_state.lock();
        if (!part)
            return;
        // An endless part would make the duration infinite, and Seek ignores the parts of a state
        // that has an apply function.
        if (a_state.apply || part->passes == kForever)
            throw std::logic_error("Only a sequence has parts, and each of them must end");
        // From here on the runner neither advances the part nor keeps it in its list; the sequence
        // holds it.
        part->inSequence = true;
        part->delay += a_seconds;
        // The total already includes the new delay: a part with delay 0.1 and two passes of 0.3,
        // inserted at 2, ends at 2.7. A part that ends earlier than the others leaves the duration
        // as it is.
        a_state.duration = std::max(a_state.duration, part->TotalSeconds());
        const auto startOf = [](const TweenState::Part& a_other) { return a_other.tween->delay; };
        // Parts that start together stay in the order they were added, which is also the order in
        // which they are shown.
        a_state.parts.insert(std::ranges::upper_bound(a_state.parts, part->delay, {}, startOf), {part});
    });
}

Tween& Tween::AppendInterval(float a_seconds)
{
    return Change([=](TweenState& a_state) {
        // A Join after an interval therefore starts with the interval, not after it.
        a_state.lastAppendedAt = a_state.duration;
        a_state.duration += a_seconds;
    });
}

Tween& Tween::AppendCall(Callback<> a_callback)
{
    return Change([&](TweenState& a_state) {
        // A part of no length, which ends as soon as the sequence reaches its delay. It never
        // enters the runner's list, so this pointer must hold it until Insert has stored it.
        const auto call = std::make_shared<TweenState>();
        call->target = a_state.target;
        call->onComplete = std::move(a_callback);
        Append(Tween(call));
    });
}

bool Tween::IsActive() const
{
    const auto state = m_state.lock();
    return state && state->IsActive();
}

void Tween::Kill()
{
    Change([](TweenState& a_state) { a_state.ended = true; });
}

void Tween::Complete()
{
    Change([](TweenState& a_state) {
        // Seeking to the end also runs a begin function that is still waiting, so a tween
        // completed during its delay takes its start value first.
        if (a_state.passes != kForever && a_state.Seek(a_state.TotalSeconds()))
            a_state.Finish();
        a_state.ended = true;
    });
}

void Tween::Pause()
{
    Change([](TweenState& a_state) { a_state.paused = true; });
}

void Tween::Resume()
{
    Change([](TweenState& a_state) { a_state.paused = false; });
}

void KillTweens(const Object& a_target)
{
    std::ranges::for_each(TweenRunner::Current().TweensOf(a_target), &Tween::Kill);
}

void CompleteTweens(const Object& a_target)
{
    // TweensOf returns a list of its own, so completion functions may start or end tweens during
    // the walk.
    std::ranges::for_each(TweenRunner::Current().TweensOf(a_target), &Tween::Complete);
}

void PauseTweens(const Object& a_target)
{
    std::ranges::for_each(TweenRunner::Current().TweensOf(a_target), &Tween::Pause);
}

bool IsTweening(const Object& a_target)
{
    return !TweenRunner::Current().TweensOf(a_target).empty();
}

Tween Sequence(Object& a_target)
{
    return Tween(TweenRunner::Current().Start(a_target));
}

Tween TweenProgress(Object& a_target, float a_seconds, std::function<void(float)> a_apply,
                    std::function<void()> a_begin)
{
    const auto state = TweenRunner::Current().Start(a_target);
    // A length of zero or less goes to the goal in the first step after the delay.
    state->duration = a_seconds > 0 ? a_seconds : 0;
    state->apply = std::move(a_apply);
    state->begin = std::move(a_begin);
    return Tween(state);
}

Tween TweenField(Component& a_target, std::string_view a_field, float a_to, float a_seconds)
{
    const FieldPath path = FieldPath::Parse(a_field, a_target.GetType());
    const BoundField field = a_target.Reflect().Field(path.field->name);
    if (field.info->codec->channels == 0)
        throw DataError("\"" + std::string(a_field) + "\" cannot be blended");
    // Without a named channel, the start value comes from the first one.
    return TweenTo(
        a_target, [=](Component&) { return field.Channels()[path.channel.value_or(0)]; },
        [=](Component&, float a_value) { path.Write(field, Vec4(a_value)); }, a_to, a_seconds);
}

Tween TweenPosition(Node& a_node, Vec2 a_to, float a_seconds)
{
    return TweenTo(a_node, &Node::Position, &Node::SetPosition, a_to, a_seconds);
}

Tween TweenWorldPosition(Node& a_node, Vec2 a_to, float a_seconds)
{
    return TweenTo(a_node, &Node::WorldPosition, &Node::SetWorldPosition, a_to, a_seconds);
}

Tween TweenRotation(Node& a_node, float a_degrees, float a_seconds)
{
    return TweenTo(a_node, &Node::Rotation, &Node::SetRotation, a_degrees, a_seconds);
}

Tween TweenScale(Node& a_node, Vec2 a_to, float a_seconds)
{
    return TweenTo(a_node, &Node::Scale, &Node::SetScale, a_to, a_seconds);
}

Tween TweenScale(Node& a_node, float a_to, float a_seconds)
{
    return TweenScale(a_node, Vec2(a_to), a_seconds);
}

Tween PunchScale(Node& a_node, Vec2 a_punch, float a_seconds, int a_vibrato, float a_elasticity)
{
    // Counts half waves: a vibrato of 10 over 0.5 seconds gives 5 - 1 = 4, two swings up and two
    // down. The minimum of 1 leaves a single swell.
    const float swings = std::max(std::floor(static_cast<float>(a_vibrato) * a_seconds) - 1, 1.0f);
    // Shared by the two functions below: begin stores the scale here, and apply reads it in each
    // step.
    const auto rest = std::make_shared<Vec2>();
    const auto apply = [=, &a_node](float a_progress) {
        // The root brings the first peak early, as a blow would.
        const float swing = std::sin(std::sqrt(a_progress) * swings * kPi) * (1 - a_progress);
        a_node.SetScale(*rest + a_punch * (swing < 0 ? swing * a_elasticity : swing));
    };
    // Linear, because the curve already shapes the progress and the default ease would bend it a
    // second time. At progress 1 the factor 1 - a_progress is 0, so the node ends on its resting
    // scale.
    return TweenProgress(a_node, a_seconds, apply, [=, &a_node] { *rest = a_node.Scale(); }).Ease(EEase::Linear);
}

} // namespace cb
