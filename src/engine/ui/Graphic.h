// What a canvas draws in a node's rectangle, behind the node's children. A node has at most one.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

namespace cb {

class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& a_type);

    float Alpha() const { return color.a; }
    void SetAlpha(float a_alpha) { color.a = a_alpha; }

    // Whether it lies wholly outside a ClipRect above it.
    bool IsCulled() const;
    // Raised with the new state after a frame's layout, whether or not the frame is drawn.
    Signal<bool>& CullChanged();
    void RefreshCulling();

    Paint PaintIn(const Look& a_look) const;
    // a_transform leads from the node's space to the world.
    virtual void Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint) = 0;

    Color color = kWhite;
    float saturation = 1; // 0 is grey
    bool pointerTarget = true;

private:
    Signal<bool> m_cullChanged;
    bool m_isWatched = false;
    bool m_wasCulled = false;
};

// Draws nothing, and catches pointers.
class HitArea : public Graphic {
public:
    void Draw(DrawList&, const Affine&, const Paint&) override {}
};

} // namespace cb
