/*
 * Follows each touch, and the mouse between presses, and sends what happens to the handlers on the
 * nodes. For each touch Process updates the position, then hover, then press or move, then
 * release, so that the later steps see the node now under the pointer. Press fixes the targets of
 * press, drag and click; Move may take the press and the click away once a drag begins; Release
 * settles click or drop and clears the state. The Pointer entries carry this state from frame to
 * frame.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/base/Log.h"

namespace cb {
namespace {

template <class Handler>
Handler* AsRunning(Component& a_component)
{
    return a_component.IsRunning() ? dynamic_cast<Handler*>(&a_component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* a_node)
{
    const auto handles = [](const auto& a_component) { return AsRunning<Handler>(*a_component) != nullptr; };
    // Handlers that are not running do not count, so a node whose only button is disabled lets the
    // event through to an ancestor.
    while (a_node && !std::ranges::any_of(a_node->Components(), handles))
        a_node = a_node->Parent();
    return a_node;
}

} // namespace

Node* PointerRouter::PressTarget(Node* a_hit)
{
    Node* target = NearestWith<PressHandler>(a_hit);
    return target ? target : NearestWith<ClickHandler>(a_hit);
}

void PointerRouter::Process(HitTest a_hitTest)
{
    for (const Touch& touch : Input::Touches()) {
        Pointer& pointer = PointerWithId(touch.id);
        pointer.event.position = touch.position;
        pointer.event.delta = touch.delta;
        // A cancelled touch hits nothing, so the release below finds no node to click or to drop
        // on.
        Hover(pointer, touch.phase == ETouchPhase::Cancelled ? nullptr : a_hitTest(touch.position));
        if (touch.phase == ETouchPhase::Began)
            Press(pointer);
        else if (touch.delta != Vec2(0))
            Move(pointer);
        if (touch.IsOver())
            Release(pointer, touch.phase);
    }
    ProcessMouse(a_hitTest);
}

PointerRouter::Pointer& PointerRouter::PointerWithId(int a_id)
{
    for (Pointer& pointer : m_pointers) {
        if (pointer.event.pointerId == a_id)
            return pointer;
    }
    // Entries stay in the list, and an id that comes back finds its old one. Adding an entry can
    // move the others, so do not hold a Pointer reference across this call.
    return m_pointers.emplace_back(Pointer{.event{.pointerId = a_id}});
}

void PointerRouter::Hover(Pointer& a_pointer, Node* a_hit)
{
    // An unchanged hit needs no work. With nothing hit, the work is still done while hovered has
    // entries, as happens when the node that was hit has gone.
    if (a_pointer.event.hit.Get() == a_hit && (a_hit || a_pointer.hovered.empty()))
        return;
    a_pointer.event.hit = a_hit;

    std::erase_if(a_pointer.hovered, [&](Node* a_node) {
        // A node stays hovered as long as it contains the new hit, so moving between two children
        // of a panel sends the panel no exit.
        const bool isLeft = !a_node || !a_hit || !a_node->Contains(*a_hit);
        if (isLeft)
            Send(a_node, &HoverHandler::OnPointerExit, a_pointer);
        return isLeft;
    });
    // Enters go out from the innermost node to the outermost, and nodes that are already in
    // hovered are passed over.
    for (Node* node = NearestWith<HoverHandler>(a_hit); node; node = NearestWith<HoverHandler>(node->Parent())) {
        if (std::ranges::count(a_pointer.hovered, node, &Ref<Node>::Get) == 0) {
            a_pointer.hovered.emplace_back(node);
            Send(node, &HoverHandler::OnPointerEnter, a_pointer);
        }
    }
}

void PointerRouter::Press(Pointer& a_pointer)
{
    PointerEvent& event = a_pointer.event;
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.pressed = PressTarget(event.hit);
    event.dragged = NearestWith<DragHandler>(event.hit);
    a_pointer.clickTarget = NearestWith<ClickHandler>(event.hit);
    Send(event.pressed, &PressHandler::OnPointerDown, a_pointer);
    Send(event.dragged, &DragHandler::OnGrab, a_pointer);
}

void PointerRouter::Move(Pointer& a_pointer)
{
    PointerEvent& event = a_pointer.event;
    if (!event.dragged)
        return;
    if (!event.isDragging) {
        // With a threshold of 10, a press that has moved by (6, 6) is 8.5 away and stays a press;
        // at (8, 8) it is 11.3 away and becomes a drag.
        if (glm::distance(event.position, event.pressPosition) < static_cast<float>(dragThreshold))
            return;
        event.isDragging = true;
        Send(event.dragged, &DragHandler::OnBeginDrag, a_pointer);
        // The press ends here if another node holds it, and the reference is emptied so that
        // Release does not send a second up.
        if (event.pressed.Get() != event.dragged.Get()) {
            Send(event.pressed, &PressHandler::OnPointerUp, a_pointer);
            event.pressed.Reset();
        }
        // A click can outlive the start of a drag only on the node that takes the drag itself.
        if (a_pointer.clickTarget.Get() != event.dragged.Get())
            a_pointer.clickTarget.Reset();
    }
    Send(event.dragged, &DragHandler::OnDrag, a_pointer);
}

void PointerRouter::Release(Pointer& a_pointer, ETouchPhase a_phase)
{
    PointerEvent& event = a_pointer.event;
    Send(event.pressed, &PressHandler::OnPointerUp, a_pointer);
    // A click needs the same click node at the press and at the release. A drag that ends in a
    // click sends no drop.
    if (a_pointer.clickTarget && a_pointer.clickTarget.Get() == NearestWith<ClickHandler>(event.hit))
        Send(a_pointer.clickTarget, &ClickHandler::OnPointerClick, a_pointer);
    else if (event.isDragging && event.dragged)
        Send(NearestWith<DropHandler>(event.hit), &DropHandler::OnDrop, a_pointer);
    // Sent after the drop, so a drop handler runs while the drag's source still has its drag
    // state.
    if (event.isDragging)
        Send(event.dragged, &DragHandler::OnEndDrag, a_pointer);

    // Only the mouse is still there once it is released.
    if (event.pointerId != Input::kMouseId || a_phase == ETouchPhase::Cancelled)
        Hover(a_pointer, nullptr);
    // The next press starts from a blank event. The hit is kept because Hover compares against it,
    // and for a mouse that stays in place it is still true.
    event = {.pointerId = event.pointerId, .position = event.position, .hit = event.hit};
    a_pointer.clickTarget.Reset();
}

void PointerRouter::ProcessMouse(HitTest a_hitTest)
{
    // While the mouse has a touch, the loop in Process has dealt with it; hover and wheel are
    // handled here only when it has none.
    if (Input::FindTouch(Input::kMouseId))
        return;
    Pointer& mouse = PointerWithId(Input::kMouseId);
    const std::optional<Vec2> position = Input::MousePosition();
    mouse.event.position = position.value_or(mouse.event.position);
    Hover(mouse, position ? a_hitTest(*position) : nullptr);

    if (Input::Wheel() != Vec2(0)) {
        mouse.event.wheel = Input::Wheel();
        Send(NearestWith<WheelHandler>(mouse.event.hit), &WheelHandler::OnWheel, mouse);
        // Cleared so that later events of this pointer do not carry an old wheel value.
        mouse.event.wheel = Vec2(0);
    }
}

template <class Handler>
void PointerRouter::Send(Node* a_node, void (Handler::*a_method)(const PointerEvent&), const Pointer& a_pointer) const
{
    // The size is read anew at each step, because a handler may add or remove components. A null
    // node gets nothing, which lets callers pass empty targets.
    for (size_t index = 0; a_node && index < a_node->Components().size(); ++index) {
        if (Handler* handler = AsRunning<Handler>(*a_node->Components()[index]))
            Guarded(exceptionBoundary, [&] { (handler->*a_method)(a_pointer.event); });
    }
}

} // namespace cb
