// The state of fingers, mouse and keyboard for the current frame. The window, or a test, posts what happens; it takes
// effect at the start of the next frame. The mouse is touch 0 while its main button is held.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace cb {

enum class ETouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// Positions are screen pixels, from the bottom left corner.
struct Touch {
    int id = 0;
    ETouchPhase phase = ETouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0}; // since the previous frame

    bool IsOver() const { return phase == ETouchPhase::Ended || phase == ETouchPhase::Cancelled; }
};

struct TypedText {
    std::string text;
};

// What an input method is still putting together; it replaces the previous composition.
struct Composition {
    std::string text;
};

using KeyboardEvent = std::variant<KeyStroke, TypedText, Composition>;

class Input {
public:
    static constexpr int kMouseId = 0;

    // A touch is listed from the frame it begins in to the frame it ends in, oldest first, and those are never the
    // same frame: a tap shorter than a frame is still seen by whoever polls.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch* FindTouch(int a_id);

    // Nothing while the mouse is outside the window.
    static std::optional<Vec2> MousePosition();
    // In notches; positive y is away from the player.
    static Vec2 Wheel();

    static std::span<const KeyboardEvent> KeyboardEvents();
    static bool KeyWentDown(EKey a_key);
    // Any key or any touch.
    static bool AnythingWentDown();

    // While it is off, a finger that lands beside another is ignored.
    static void SetMultiTouch(bool a_isOn);

    static void PostTouchDown(int a_id, Vec2 a_position);
    // With kMouseId and no button held, this is the mouse hovering.
    static void PostTouchMove(int a_id, Vec2 a_position);
    static void PostTouchUp(int a_id, Vec2 a_position);
    // Ends every touch without a click or a drop.
    static void PostCancel();
    static void PostMouseLeft();
    static void PostWheel(Vec2 a_notches);
    static void PostKeyboard(KeyboardEvent a_event);

    // Whether all that was posted has taken effect.
    static bool IsSettled();
    static void BeginFrame();
    static void Reset();
};

} // namespace cb
