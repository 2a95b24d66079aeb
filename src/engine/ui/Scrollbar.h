// Shows where a scroll view stands, and moves it when dragged. It fades out while all of the content is in view.
#pragma once

#include "engine/ui/Control.h"

namespace cb {

class CanvasGroup;
class ScrollView;

class Scrollbar : public Control, public DragHandler {
public:
    static void Describe(Type<Scrollbar>& a_type);

    Scrollbar() { reacts = false; }

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;

    Ref<ScrollView> view;
    Ref<AnchoredRect> handle; // travels in this rectangle
    Ref<CanvasGroup> fader;

private:
    void LateUpdate() override;

    int Axis() const;
    float HandleLength() const;
    float FractionAt(Vec2 a_pixel) const;

    float m_grabOffset = 0; // from the pointer to the handle's lower end; all three are fractions of the track
};

} // namespace cb
