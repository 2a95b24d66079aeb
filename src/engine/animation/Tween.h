// Values that move to a goal over time:
//
//     TweenScale(node, 1, 0.3f).Ease(EEase::OutBack).OnComplete(*this, &Popup::OnOpened);
//     TweenTo(*group, &Group::Alpha, &Group::SetAlpha, 0.0f, 0.2f).Delay(1);
//     Sequence(*this).Append(TweenField(*glow, "color.a", 1, 0.5f)).Append(TweenField(*glow, "color.a", 0, 0.5f));
//
// A tween belongs to its target and ends with it; hiding the target does not stop it. It takes its start value when
// it begins, eases with OutQuad unless told otherwise, and ends exactly on its goal.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

#include <memory>
#include <string_view>

namespace cb {

class Component;
class Node;
struct TweenState;

enum class ELoop { Restart, Yoyo };

// A handle, which does nothing once its tween has ended. Dropping it leaves the tween running.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> a_state) : m_state(std::move(a_state)) {}

    Tween& Ease(EEase a_ease);
    Tween& Delay(float a_seconds);
    // The number of passes in all. A sequence always restarts.
    Tween& Loops(int a_count, ELoop a_mode = ELoop::Restart);
    Tween& Timed(ETimeBase a_timeBase);

    // The tween has ended by the time the function runs.
    Tween& OnComplete(Callback<> a_callback);
    template <class Owner, class Function>
    Tween& OnComplete(Owner& a_owner, Function a_function)
    {
        return OnComplete(Callback<>(a_owner, std::move(a_function)));
    }

    // For a sequence. Append adds at the end, Join beside what was last appended, and Insert at a given time.
    Tween& Append(const Tween& a_part);
    Tween& Join(const Tween& a_part);
    Tween& Insert(float a_seconds, const Tween& a_part);
    Tween& AppendInterval(float a_seconds);
    Tween& AppendCall(Callback<> a_callback);

    bool IsActive() const;
    void Kill();
    // Jumps to the goal and runs the completion function. A tween that loops for ever is only killed.
    void Complete();
    void Pause();
    void Resume();

private:
    Tween& Change(const std::function<void(TweenState&)>& a_change);

    std::weak_ptr<TweenState> m_state;
};

// These act on every tween of the target that is not a part of a sequence.
void KillTweens(const Object& a_target);
void CompleteTweens(const Object& a_target);
void PauseTweens(const Object& a_target);
bool IsTweening(const Object& a_target);

Tween Sequence(Object& a_target);

// What all others are built on: a_begin runs once at the start, then a_apply with the eased progress.
Tween TweenProgress(Object& a_target, float a_seconds, std::function<void(float)> a_apply,
                    std::function<void()> a_begin = {});

template <class T>
T Blend(const T& a_from, const T& a_to, float a_progress)
{
    if (a_progress == 1)
        return a_to;
    if constexpr (std::integral<T>) {
        const double exact = std::lerp(static_cast<double>(a_from), static_cast<double>(a_to), Clamp01(a_progress));
        return static_cast<T>(std::llround(exact));
    } else {
        return Lerp(a_from, a_to, a_progress);
    }
}

// Hands a number, vector or colour on its way from a_from to a_to to a function.
template <class T, class Apply>
Tween TweenValue(Object& a_target, T a_from, std::type_identity_t<T> a_to, float a_seconds, Apply a_apply)
{
    return TweenProgress(a_target, a_seconds, [=](float a_progress) { a_apply(Blend(a_from, a_to, a_progress)); });
}

// Through a getter and a setter: methods of the target, or functions that take it first.
template <class Target, class Getter, class Setter>
Tween TweenTo(Target& a_target, Getter a_getter, Setter a_setter,
              std::remove_cvref_t<std::invoke_result_t<Getter, Target&>> a_to, float a_seconds)
{
    const auto from = std::make_shared<decltype(a_to)>();
    return TweenProgress(
        a_target, a_seconds,
        [=, &a_target](float a_progress) { std::invoke(a_setter, a_target, Blend(*from, a_to, a_progress)); },
        [=, &a_target] { *from = std::invoke(a_getter, a_target); });
}

// A described number, or one channel of a vector or colour, such as "color.a". Throws when there is none.
Tween TweenField(Component& a_target, std::string_view a_field, float a_to, float a_seconds);

Tween TweenPosition(Node& a_node, Vec2 a_to, float a_seconds);
Tween TweenWorldPosition(Node& a_node, Vec2 a_to, float a_seconds);
Tween TweenRotation(Node& a_node, float a_degrees, float a_seconds);
Tween TweenScale(Node& a_node, Vec2 a_to, float a_seconds);
Tween TweenScale(Node& a_node, float a_to, float a_seconds);

// Swells by a_punch and settles back, swinging a_vibrato times a second. An elasticity of 1 swings as far below the
// starting scale as above it, and 0 never below.
Tween PunchScale(Node& a_node, Vec2 a_punch, float a_seconds, int a_vibrato, float a_elasticity);

} // namespace cb
