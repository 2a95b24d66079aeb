/*
 * Works out a node's place and size from its anchors, pivot, position and base size, and keeps
 * both in step with the rectangle above. Changes to the anchors, the pivot or the base size end in
 * Refresh once the rectangle is live; it places the node, caches the size and, if the local
 * rectangle changed, passes that on to the rectangles below, the layout queue and the resized
 * signal. SetPosition moves the node itself, as the children's places do not depend on it. The
 * creation and parent hooks go through Refresh too, and the first Refresh makes the rectangle
 * live.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {

void AnchoredRect::Describe(Type<AnchoredRect>& a_type)
{
    a_type.Property("anchorMin", &AnchoredRect::AnchorMin, &AnchoredRect::SetAnchorMin);
    a_type.Property("anchorMax", &AnchoredRect::AnchorMax, &AnchoredRect::SetAnchorMax);
    a_type.Property("pivot", &AnchoredRect::Pivot, &AnchoredRect::SetPivot);
    a_type.Property("position", &AnchoredRect::Position, &AnchoredRect::SetPosition);
    a_type.Property("size", &AnchoredRect::BaseSize, &AnchoredRect::SetBaseSize);
    a_type.Property("x", &AnchoredRect::X, &AnchoredRect::SetX);
    a_type.Property("y", &AnchoredRect::Y, &AnchoredRect::SetY);
    a_type.Property(
        "w", [](const AnchoredRect& a_rect) { return a_rect.m_baseSize.x; },
        [](AnchoredRect& a_rect, float a_width) {
            a_rect.SetBaseSize({a_width, a_rect.m_baseSize.y});
        });
    a_type.Property(
        "h", [](const AnchoredRect& a_rect) { return a_rect.m_baseSize.y; },
        [](AnchoredRect& a_rect, float a_height) {
            a_rect.SetBaseSize({a_rect.m_baseSize.x, a_height});
        });
    a_type.Field("fitWidth", &AnchoredRect::m_fitsWidth);
    a_type.Field("fitHeight", &AnchoredRect::m_fitsHeight);
    a_type.Field("minW", &AnchoredRect::m_minWidth);
    a_type.Field("maxW", &AnchoredRect::m_maxWidth);
    a_type.Field("minH", &AnchoredRect::m_minHeight);
    a_type.Field("maxH", &AnchoredRect::m_maxHeight);
    a_type.Field("grow", &AnchoredRect::grow);
    a_type.Field("floating", &AnchoredRect::floating);
}

// Compares types rather than casting: this runs for every node of every canvas, every frame.
AnchoredRect* AnchoredRect::Find(const Node& a_node)
{
    // An exact match is enough, as the class is final.
    const TypeInfo* type = &TypeOf<AnchoredRect>();
    for (const auto& component : a_node.Components()) {
        if (&component->GetType() == type)
            return static_cast<AnchoredRect*>(component.get());
    }
    return nullptr;
}

AnchoredRect& AnchoredRect::Of(Node& a_node)
{
    AnchoredRect* rect = Find(a_node);
    return rect ? *rect : a_node.Add<AnchoredRect>();
}

void AnchoredRect::SetAnchors(Vec2 a_min, Vec2 a_max)
{
    if (a_min == m_anchorMin && a_max == m_anchorMax)
        return;
    m_anchorMin = a_min;
    m_anchorMax = a_max;
    Changed();
}

void AnchoredRect::SetPivot(Vec2 a_pivot)
{
    if (std::exchange(m_pivot, a_pivot) != a_pivot)
        Changed();
}

Vec2 AnchoredRect::Position() const
{
    const Vec2 nodePosition = GetNode().Position();
    // A node that is not where it was last put was moved directly, so its offset from the anchor
    // point is newer than m_position: with the anchor point at 100 and the node at 130, this gives
    // 30.
    return m_isLive && nodePosition != m_drivenPosition ? nodePosition - m_anchorPoint : m_position;
}

void AnchoredRect::SetPosition(Vec2 a_position)
{
    m_position = a_position;
    if (m_isLive)
        GetNode().SetPosition(m_anchorPoint + a_position);
    // Recorded even before the rectangle is live; otherwise the first Refresh could take the
    // node's place for a direct move and overwrite m_position.
    m_drivenPosition = GetNode().Position();
}

void AnchoredRect::SetBaseSize(Vec2 a_size)
{
    if (std::exchange(m_baseSize, a_size) != a_size)
        Changed();
}

Vec2 AnchoredRect::Size() const
{
    // m_size is only filled in by Refresh, so until then the size is worked out from the parent on
    // each call.
    return m_isLive ? m_size : AnchorSpan() + m_baseSize;
}

void AnchoredRect::SetSize(Vec2 a_size)
{
    // The anchors already supply their span: in a parent 200 wide, with anchors 0 and 1, a width
    // of 150 is stored as -50.
    SetBaseSize(a_size - AnchorSpan());
}

void AnchoredRect::SetLength(int a_axis, float a_length)
{
    Vec2 size = m_baseSize;
    size[a_axis] = a_length - AnchorSpan()[a_axis];
    SetBaseSize(size);
}

void AnchoredRect::SetOffsets(Vec2 a_min, Vec2 a_max)
{
    // The inverse of OffsetMin and OffsetMax. Offsets of 10 and -20 with a pivot of 0.5 give a
    // position of 10 - 30 * 0.5 = -5 and a base size of -30.
    SetPosition(a_min + (a_max - a_min) * m_pivot);
    SetBaseSize(a_max - a_min);
}

void AnchoredRect::FillParent()
{
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void AnchoredRect::Place(int a_axis, float a_start, float a_length)
{
    SetLength(a_axis, a_length);
    Vec2 position = Position();
    // From the wanted side to the pivot, then relative to the anchor point: start 10, length 40,
    // pivot 0.5 and an anchor point at 100 give 10 + 20 - 100 = -70.
    position[a_axis] = a_start + a_length * m_pivot[a_axis] - AnchorPoint(ParentRect())[a_axis];
    SetPosition(position);
}

Rect AnchoredRect::LocalRect() const
{
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Vec2 size = Size();
    return {-m_pivot * size, (1.0f - m_pivot) * size};
}

Rect AnchoredRect::ParentRect() const
{
    // Nodes without a rectangle are passed over. With none above at all, the result is a default
    // Rect.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const AnchoredRect* rect = Find(*node))
            return rect->LocalRect();
    }
    return {};
}

Rect AnchoredRect::ScreenRect() const
{
    return (Canvas::ViewOf(GetNode()) * GetNode().World()).Bounds(LocalRect());
}

Vec2 AnchoredRect::ScreenToLocal(Vec2 a_pixel) const
{
    return (Canvas::ViewOf(GetNode()) * GetNode().World()).Inverse().Point(a_pixel);
}

void AnchoredRect::SetFits(int a_axis, bool a_fits)
{
    (a_axis == kAxisX ? m_fitsWidth : m_fitsHeight) = a_fits;
    MarkLayoutDirty();
}

float AnchoredRect::ClampLength(int a_axis, float a_length) const
{
    const float most = a_axis == kAxisX ? m_maxWidth : m_maxHeight;
    // The lower limit is applied last, so it wins if the two cross: at least 50 and at most 30
    // gives 50.
    return std::max(most > 0 ? std::min(a_length, most) : a_length, a_axis == kAxisX ? m_minWidth : m_minHeight);
}

void AnchoredRect::SetLengthLimits(int a_axis, float a_least, float a_most)
{
    (a_axis == kAxisX ? m_minWidth : m_minHeight) = a_least;
    (a_axis == kAxisX ? m_maxWidth : m_maxHeight) = a_most;
    MarkLayoutDirty();
}

void AnchoredRect::MarkLayoutDirty()
{
    // A rectangle that is not running is not queued; OnEnable asks again.
    if (IsRunning())
        LayoutQueue::Current().Add(*this);
}

void AnchoredRect::RebuildLayout()
{
    LayoutQueue::Rebuild(*this);
}

const AnchoredRect::Parts& AnchoredRect::GetParts() const
{
    const Node& node = GetNode();
    // The lookup is repeated only when the number of components changes. The remembered count
    // starts at 0, and the node holds at least this rectangle, so the first call does the lookup.
    if (std::exchange(m_partsFoundAmong, node.Components().size()) != node.Components().size()) {
        m_parts = {node.Get<Canvas>(),  node.Get<CanvasGroup>(), node.Get<ClipRect>(),  node.Get<Control>(),
                   node.Get<Graphic>(), node.Get<Layout>(),      node.Get<Measurable>()};
    }
    return m_parts;
}

void AnchoredRect::OnCreate()
{
    Refresh();
}

void AnchoredRect::OnEnable()
{
    MarkLayoutDirty();
}

void AnchoredRect::OnParentChanged()
{
    Refresh();
}

void AnchoredRect::OnChildrenChanged()
{
    // A child that arrives hidden gets no hook of its own, yet its place may be read before it is shown.
    if (const auto& children = GetNode().Children(); !children.empty() && !children.back()->IsActive()) {
        if (AnchoredRect* arrival = Find(*children.back()))
            arrival->Refresh();
    }
    // Only a layout or a fitted length depends on which children there are.
    if (GetParts().layout || m_fitsWidth || m_fitsHeight)
        MarkLayoutDirty();
}

// Goes down each branch as far as the first rectangle, whose own Refresh carries on below it if
// its rectangle changed. ChildCount is read anew each round, which keeps the index in bounds if a
// resized handler alters the children.
void AnchoredRect::RefreshBelow(const Node& a_node)
{
    for (int index = 0; index < a_node.ChildCount(); ++index) {
        if (AnchoredRect* rect = Find(a_node.Child(index)))
            rect->Refresh();
        else
            RefreshBelow(a_node.Child(index));
    }
}

Vec2 AnchoredRect::AnchorPoint(const Rect& a_parent) const
{
    // The pivot picks a point between the anchors: in a parent from 0 to 200, anchors of 0.25 and
    // 0.75 with a pivot of 0.5 give 100.
    return a_parent.min + a_parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

Vec2 AnchoredRect::AnchorSpan() const
{
    // Zero on an axis where the anchors meet, which makes the base size the real size there.
    return ParentRect().Size() * (m_anchorMax - m_anchorMin);
}

void AnchoredRect::Changed()
{
    if (m_isLive)
        Refresh();
}

void AnchoredRect::Refresh()
{
    Node& node = GetNode();
    const Vec2 anchorPoint = AnchorPoint(ParentRect());
    // A node that was moved along with a change of parent stays where it was put.
    const bool hasNewParent = std::exchange(m_placedUnder, node.Parent()) != node.Parent();
    // Takes in a direct move before m_anchorPoint is replaced, as the node was moved relative to
    // the old one. If that was 100, the node was moved to 130 and the new point is 150, the
    // position becomes 30 and the node goes to 180.
    if (node.Position() != m_drivenPosition)
        m_position = node.Position() - (hasNewParent ? anchorPoint : m_anchorPoint);
    m_anchorPoint = anchorPoint;
    m_drivenPosition = anchorPoint + m_position;
    if (node.Position() != m_drivenPosition)
        node.SetPosition(m_drivenPosition);

    const bool wasLive = std::exchange(m_isLive, true);
    // Must be set before LocalRect is called, since Size returns this cached value from here on.
    m_size = AnchorSpan() + m_baseSize;
    // An unchanged rectangle ends the cascade here, so a mere move costs the children nothing. The
    // first Refresh goes on regardless, and a new pivot counts as a change even at the same size.
    if (const Rect rect = LocalRect(); std::exchange(m_knownRect, rect) == rect && wasLive)
        return;
    RefreshBelow(node);
    MarkLayoutDirty();
    // Emitted last, so that handlers find the rectangles below already refreshed.
    resized.Emit();
}

} // namespace cb
