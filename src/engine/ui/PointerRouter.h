// Turns each frame's touches into the events of PointerEvent.h.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"

namespace cb {

class PointerRouter {
public:
    using HitTest = FunctionRef<Node*(Vec2 a_pixel)>;

    // The node that would take a press on a_hit.
    static Node* PressTarget(Node* a_hit);

    void Process(HitTest a_hitTest);

    // The tag under which a handler's exception is reported. The pointer's other events still go out.
    std::string exceptionBoundary = "Pointer";
    // How far, in pixels, a press moves before it is a drag.
    int dragThreshold = 10;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> clickTarget; // empty once the press can no longer be a click
        std::vector<Ref<Node>> hovered;
    };

    Pointer& PointerWithId(int a_id);
    void Hover(Pointer& a_pointer, Node* a_hit);
    void Press(Pointer& a_pointer);
    void Move(Pointer& a_pointer);
    void Release(Pointer& a_pointer, ETouchPhase a_phase);
    void ProcessMouse(HitTest a_hitTest);

    template <class Handler>
    void Send(Node* a_node, void (Handler::*a_method)(const PointerEvent&), const Pointer& a_pointer) const;

    std::vector<Pointer> m_pointers;
};

} // namespace cb
