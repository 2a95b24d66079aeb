// Moves its content inside the content's parent, by drag with inertia and by the wheel. The content's anchored position
// is the only state, so code may set that too.
#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace cb {

class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& a_type);

    // From (0, 0), with the content's bottom left corner in view, to (1, 1), with its top right corner. Setting it
    // first brings the layout up to date, and stops any motion.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 a_position);
    void SetNormalized(int a_axis, float a_position);
    void ScrollToTop() { SetNormalized(kAxisY, 1); }
    void ScrollToBottom() { SetNormalized(kAxisY, 0); }
    // Moves as little as it takes to show a rectangle of the content.
    void Reveal(const AnchoredRect& a_item);
    void StopMovement();
    bool IsMoving() const;

    // How much of the content the viewport shows along an axis, up to 1.
    float ShownFraction(int a_axis) const;

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    // A child that takes drags for itself can pass them on through these.
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;
    void OnWheel(const PointerEvent& a_event) override;

    Ref<AnchoredRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;

    ActionList onScroll;
    Signal<Vec2> scrolled; // with the normalized position
    Signal<> dragEnded;    // once the pointer that moved it lets go, before any coasting

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool Scrolls(int a_axis) const { return a_axis == kAxisX ? horizontal : vertical; }
    AnchoredRect& Viewport() const;
    // The anchored positions between which the content leaves no gap in the viewport.
    Rect Range() const;
    float Coast(int a_axis, float a_position, const Rect& a_range, float a_seconds);
    void MoveContent(int a_axis, float a_position);

    std::optional<int> m_dragPointer;
    Vec2 m_grabOffset{0}; // from the pointer to the content's position
    Vec2 m_velocity{0};
    Vec2 m_wheelLeft{0};
    Vec2 m_lastPosition{0};
    Rect m_lastRange;
};

} // namespace cb
