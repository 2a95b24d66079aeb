// A widget that places its node's children. It runs in the frame's layout phase, and only after something has changed.
#pragma once

#include "engine/ui/Widget.h"

namespace cb {

struct ReadContext;

// In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding : Edges {
    void Read(const Value& a_source, ReadContext& a_context);
    float Total(int a_axis) const { return a_axis == kAxisX ? left + right : top + bottom; }
    Rect Inside(const Rect& a_rect) const { return {a_rect.min + Vec2(left, bottom), a_rect.max - Vec2(right, top)}; }
};

// Where content sits in spare room. In content: a place such as center or topLeft, or two fractions.
struct Alignment {
    void Read(const Value& a_source, ReadContext& a_context);
    Vec2 fraction{0.5f};
};

class Layout : public Widget {
public:
    // Called for the width, then for the height.
    virtual void Arrange(int a_axis) = 0;

protected:
    // An override must call this.
    void OnEnable() override { GetRect().MarkLayoutDirty(); }

    // The active children that have a rectangle and do not float, in order.
    void ForEachItem(FunctionRef<void(AnchoredRect&)> a_visitor) const;
    int CountItems() const;
};

// The length that a rectangle needs: its content's if it fits or stretches, else its own. A fitted one with no
// text or layout of its own goes around those of its stretched children, margins included.
float NeededLength(const AnchoredRect& a_rect, int a_axis);

} // namespace cb
