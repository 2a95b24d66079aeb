// What a pointer tells components, and the interfaces through which they hear it.
//
// An event goes to the node under the pointer, or else to its nearest ancestor with a running handler of that kind,
// and there to every such handler. On release the order is: up, click or drop, end of drag.
#pragma once

#include "engine/scene/Node.h"

namespace cb {

// Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0}; // since the previous frame
    Vec2 pressPosition{0};
    Vec2 wheel{0}; // notches; positive y is away from the player
    bool isDragging = false;
    Ref<Node> hit;      // under the pointer now
    Ref<Node> pressHit; // under the pointer when it went down
    Ref<Node> pressed;  // the node that took the press
    Ref<Node> dragged;  // the node that takes the drag
};

// A press that turns into the drag of another node, such as a list's, is released at once and never clicks.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

// A node that takes drags as well also gets the click of a drag that ends on it, with isDragging set.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& a_event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A pointer went down where this handler would take its drag, whoever takes the press.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& a_event) = 0;
};

// Unlike the others, these go to every ancestor that the pointer enters or leaves.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& a_event) = 0;
};

} // namespace cb
