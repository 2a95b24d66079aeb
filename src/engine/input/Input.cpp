/*
 * Queues posted input and applies it in order when a frame begins, so that what callers poll stays
 * the same until the next one. BeginFrame clears what belonged to the last frame, then passes
 * queued events to State, whose call operators apply them until one has to wait. That one and
 * those behind it stay queued, which keeps their order. Nothing here is locked, so posting and
 * polling have to share a thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace cb {
namespace {

struct TouchChange {
    int id;
    ETouchPhase phase;
    Vec2 position;
};
struct Cancellation {};
struct MouseLeft {};
struct WheelTurn {
    Vec2 notches;
};
using Posted = std::variant<TouchChange, Cancellation, MouseLeft, WheelTurn, KeyboardEvent>;

struct State {
    std::deque<Posted> posted;
    std::vector<Touch> touches;
    std::vector<KeyboardEvent> keyboard;
    std::optional<Vec2> mouse;
    Vec2 wheel{0};
    bool isMultiTouch = true;

    // Each of these gives false when the event has to wait for the next frame.
    bool operator()(const TouchChange& a_change)
    {
        const auto touch = std::ranges::find(touches, a_change.id, &Touch::id);
        if (touch == touches.end()) {
            // With multi-touch off, a finger that lands beside a live one is never listed, so its
            // later moves and its release find no touch here and leave the list as it is.
            if (a_change.phase == ETouchPhase::Began && (isMultiTouch || std::ranges::all_of(touches, &Touch::IsOver)))
                touches.push_back({a_change.id, a_change.phase, a_change.position});
        } else if (touch->phase == ETouchPhase::Began || touch->IsOver()) {
            // A touch that began in this frame keeps that phase until the next, and an ended one
            // has to be erased first. Down and up posted together thus show as Began in one frame
            // and Ended in the following one.
            return false;
        } else {
            // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 4
            // + 6 = 10.
            touch->delta += a_change.position - touch->position;
            touch->position = a_change.position;
            touch->phase = a_change.phase == ETouchPhase::Ended ? ETouchPhase::Ended : ETouchPhase::Moved;
        }
        if (a_change.id == Input::kMouseId)
            mouse = a_change.position;
        return true;
    }

    bool operator()(Cancellation)
    {
        // Touches that have just begun must be seen as Began for a frame before they are
        // cancelled.
        if (HasNewTouch())
            return false;
        for (Touch& touch : touches) {
            if (!touch.IsOver())
                touch.phase = ETouchPhase::Cancelled;
        }
        return true;
    }

    bool operator()(MouseLeft)
    {
        mouse.reset();
        return true;
    }

    bool operator()(WheelTurn a_turn)
    {
        wheel += a_turn.notches;
        return true;
    }

    bool operator()(KeyboardEvent& a_event)
    {
        // The queue's entry can be emptied because returning true gets it popped.
        keyboard.push_back(std::move(a_event));
        return true;
    }

    bool HasNewTouch() const { return std::ranges::count(touches, ETouchPhase::Began, &Touch::phase) > 0; }

    bool HasStroke(auto a_matches) const
    {
        return std::ranges::any_of(keyboard, [&](const KeyboardEvent& a_event) {
            const auto* stroke = std::get_if<KeyStroke>(&a_event);
            return stroke && !stroke->isRepeat && a_matches(stroke->key);
        });
    }
};

State& TheState()
{
    static State state;
    return state;
}

} // namespace

std::span<const Touch> Input::Touches()
{
    return TheState().touches;
}

const Touch* Input::FindTouch(int a_id)
{
    const auto touches = Touches();
    const auto touch = std::ranges::find(touches, a_id, &Touch::id);
    // The pointer leads into the list itself, so it holds only until the next BeginFrame or Reset.
    return touch == touches.end() ? nullptr : &*touch;
}

std::optional<Vec2> Input::MousePosition()
{
    return TheState().mouse;
}

Vec2 Input::Wheel()
{
    return TheState().wheel;
}

std::span<const KeyboardEvent> Input::KeyboardEvents()
{
    return TheState().keyboard;
}

bool Input::KeyWentDown(EKey a_key)
{
    return TheState().HasStroke([a_key](EKey a_other) { return a_other == a_key; });
}

bool Input::AnythingWentDown()
{
    return TheState().HasNewTouch() || TheState().HasStroke([](EKey) { return true; });
}

void Input::SetMultiTouch(bool a_isOn)
{
    TheState().isMultiTouch = a_isOn;
}

void Input::PostTouchDown(int a_id, Vec2 a_position)
{
    TheState().posted.emplace_back(TouchChange{a_id, ETouchPhase::Began, a_position});
}

void Input::PostTouchMove(int a_id, Vec2 a_position)
{
    TheState().posted.emplace_back(TouchChange{a_id, ETouchPhase::Moved, a_position});
}

void Input::PostTouchUp(int a_id, Vec2 a_position)
{
    TheState().posted.emplace_back(TouchChange{a_id, ETouchPhase::Ended, a_position});
}

void Input::PostCancel()
{
    TheState().posted.emplace_back(Cancellation{});
}

void Input::PostMouseLeft()
{
    TheState().posted.emplace_back(MouseLeft{});
}

void Input::PostWheel(Vec2 a_notches)
{
    TheState().posted.emplace_back(WheelTurn{a_notches});
}

void Input::PostKeyboard(KeyboardEvent a_event)
{
    TheState().posted.emplace_back(std::move(a_event));
}

bool Input::IsSettled()
{
    return TheState().posted.empty();
}

void Input::BeginFrame()
{
    State& state = TheState();
    // Ended touches go before the queue is read, so that a new touch with the same id can be added
    // in this frame.
    std::erase_if(state.touches, [](const Touch& a_touch) { return a_touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = ETouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    state.keyboard.clear();
    state.wheel = Vec2(0);

    while (!state.posted.empty() && std::visit(state, state.posted.front()))
        state.posted.pop_front();
}

void Input::Reset()
{
    // Also drops events still queued and turns multi-touch back on.
    TheState() = {};
}

} // namespace cb
