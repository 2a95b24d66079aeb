// Shows where the scroll view above it stands, and moves it when dragged. It fades out while all of the content is in
// view.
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

    Ref<AnchoredRect> handle; // travels in this rectangle
    Ref<CanvasGroup> fader;

private:
    void LateUpdate() override;

    ScrollView& View() const;
    int Axis() const;
    float HandleLength() const;
    float FractionAt(Vec2 a_pixel) const;

    float m_grabOffset = 0; // from the pointer to the handle's lower end; these lengths are fractions of the track
};

} // namespace cb
