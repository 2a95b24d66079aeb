// Turns drags over the story map, and turns of the wheel, into scrolling.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <optional>

namespace cb {

class RegionsDisplayer;

class StoryScrollTouch : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<StoryScrollTouch>& a_type);

    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;
    void OnWheel(const PointerEvent& a_event) override;

    Ref<RegionsDisplayer> regionDisplayer;

private:
    std::optional<int> m_curPointerId; // Of the drag under way.
    float m_lastDelta = 0;
    double m_lastMoveAt = 0; // real time
};

} // namespace cb
