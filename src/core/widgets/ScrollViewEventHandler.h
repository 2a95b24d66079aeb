// Beside a scroll view: fires an event on the bus when a drag begins.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace cb {

class ScrollViewEventHandler : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollViewEventHandler>& a_type);

    void OnBeginDrag(const PointerEvent& a_event) override;

    std::string OnBeginDragEvent;
};

} // namespace cb
