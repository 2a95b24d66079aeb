// A node's rectangle, tied to its parent's. It drives the node's position; moving the node moves it in turn.
//
// The anchors are fractions of the parent's rectangle, from its bottom left corner. The rectangle is as large as the
// span between them plus BaseSize, and its pivot, the node's origin, lies at Position from the same fraction of that
// span. By default it fills its parent.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace cb {

class Canvas;
class CanvasGroup;
class ClipRect;
class Control;
class Graphic;
class Layout;
class Measurable;

// Indexes into a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class AnchoredRect final : public Component {
public:
    // The components of the node that drawing, hit tests and layout ask about every frame.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<ClipRect> clip;
        Ref<Control> control;
        Ref<Graphic> graphic;
        Ref<Layout> layout;
        Ref<Measurable> measurable;
    };

    static void Describe(Type<AnchoredRect>& a_type);

    static AnchoredRect* Find(const Node& a_node);
    // Gives the node a rectangle if it has none.
    static AnchoredRect& Of(Node& a_node);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vec2 a_anchor) { SetAnchors(a_anchor, m_anchorMax); }
    void SetAnchorMax(Vec2 a_anchor) { SetAnchors(m_anchorMin, a_anchor); }
    void SetAnchors(Vec2 a_min, Vec2 a_max);
    bool Stretches(int a_axis) const { return m_anchorMin[a_axis] != m_anchorMax[a_axis]; }

    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 a_pivot);

    // The anchored position.
    Vec2 Position() const;
    void SetPosition(Vec2 a_position);
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    void SetX(float a_x) { SetPosition({a_x, Y()}); }
    void SetY(float a_y) { SetPosition({X(), a_y}); }

    Vec2 BaseSize() const { return m_baseSize; }
    void SetBaseSize(Vec2 a_size);

    // The real size, whatever the anchors.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 a_size);
    void SetLength(int a_axis, float a_length);
    void SetWidth(float a_width) { SetLength(kAxisX, a_width); }
    void SetHeight(float a_height) { SetLength(kAxisY, a_height); }

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner. Setting one
    // leaves the other corner where it is.
    Vec2 OffsetMin() const { return Position() - m_baseSize * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_baseSize; }
    void SetOffsetMin(Vec2 a_offset) { SetOffsets(a_offset, OffsetMax()); }
    void SetOffsetMax(Vec2 a_offset) { SetOffsets(OffsetMin(), a_offset); }
    void SetOffsets(Vec2 a_min, Vec2 a_max);
    void FillParent();

    // For layouts: puts the left or bottom side at a_start, in the parent's space, and keeps the anchors.
    void Place(int a_axis, float a_start, float a_length);

    // In the node's own space; that of the nearest rectangle above; and the upright one around it in the world, which
    // is measured in screen pixels under a screen canvas.
    Rect LocalRect() const;
    Rect ParentRect() const;
    Rect WorldRect() const { return GetNode().World().Bounds(LocalRect()); }

    // These two go through the camera of a world canvas.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 a_pixel) const;

    // Whether the layout pass sizes the rectangle to its text or to the children of its layout.
    bool Fits(int a_axis) const { return a_axis == kAxisX ? m_fitsWidth : m_fitsHeight; }
    void SetFits(int a_axis, bool a_fits);
    float ClampLength(int a_axis, float a_length) const;
    // What a fitted or stretched length is held between; an a_most of 0 sets no upper limit.
    void SetLengthLimits(int a_axis, float a_least, float a_most);

    // Lays out this rectangle and all below it, with the layouts it is part of: at the end of the frame, or at once.
    void MarkLayoutDirty();
    void RebuildLayout();

    const Parts& GetParts() const;

    float grow = 1;        // a stretched child's share of what is left in a row or a column
    bool floating = false; // left alone by its parent's layout
    Signal<> resized;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class LayoutQueue;

    static void RefreshBelow(const Node& a_node);
    Vec2 AnchorPoint(const Rect& a_parent) const;
    Vec2 AnchorSpan() const;
    void Changed();
    void Refresh();

    Vec2 m_anchorMin{0};
    Vec2 m_anchorMax{1};
    Vec2 m_pivot{0.5f};
    Vec2 m_position{0};
    Vec2 m_baseSize{0};
    float m_minWidth = 0;
    float m_maxWidth = 0; // 0 sets no limit
    float m_minHeight = 0;
    float m_maxHeight = 0;
    bool m_fitsWidth = false;
    bool m_fitsHeight = false;

    // Until it is live, in a template or during a copy, the rectangle only stores what it is given.
    bool m_isLive = false;
    bool m_isQueued = false;
    Vec2 m_size{0};
    Rect m_knownRect; // what the children were last placed in
    Vec2 m_anchorPoint{0};
    Vec2 m_drivenPosition{0}; // a node that is elsewhere has been moved directly
    const Node* m_placedUnder = nullptr;

    mutable Parts m_parts;
    mutable size_t m_partsFoundAmong = 0;
};

} // namespace cb
