/*
 * Brings rectangles up to date by laying out whole trees from the highest rectangle that a change
 * can affect. Add climbs to that root and queues it once; Flush takes the waiting roots and
 * rebuilds them, and repeats while the rebuilds queue more. Each rebuild goes down the tree twice,
 * first for widths and then for heights.
 */
#include "engine/ui/LayoutQueue.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

namespace cb {
namespace {

// Laying out resizes rectangles, which asks for another pass; the second one normally changes nothing.
constexpr int kMaxPasses = 6;

Layout* EnabledLayout(const AnchoredRect& a_rect)
{
    Layout* layout = a_rect.GetParts().layout;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

AnchoredRect* Outer(const AnchoredRect& a_rect)
{
    const Node* parent = a_rect.GetNode().Parent();
    // A floating rectangle takes no part in its parent's layout, so the climb to the root ends at
    // it.
    return parent && !a_rect.floating ? AnchoredRect::Find(*parent) : nullptr;
}

bool HasWork(const AnchoredRect& a_rect)
{
    return EnabledLayout(a_rect) || a_rect.Fits(kAxisX) || a_rect.Fits(kAxisY);
}

// The highest rectangle that a change in this one can affect.
AnchoredRect& LayoutRoot(AnchoredRect& a_rect)
{
    AnchoredRect* outer = Outer(a_rect);
    return outer && HasWork(*outer) ? LayoutRoot(*outer) : a_rect;
}

void ArrangeTree(const Node& a_node, int a_axis)
{
    if (AnchoredRect* rect = AnchoredRect::Find(a_node)) {
        const AnchoredRect* outer = Outer(*rect);
        // Inside an enabled layout the parent's Arrange has already set this length, and setting
        // it here would undo that, for instance where a row has squeezed the item.
        if (rect->Fits(a_axis) && !(outer && EnabledLayout(*outer)))
            rect->SetLength(a_axis, NeededLength(*rect, a_axis));
        // The rectangle has its own length by now, which Arrange divides among the children before
        // the walk goes down to them.
        if (Layout* layout = EnabledLayout(*rect))
            layout->Arrange(a_axis);
    }
    for (int index = 0; index < a_node.ChildCount(); ++index) {
        if (a_node.Child(index).IsActive())
            ArrangeTree(a_node.Child(index), a_axis);
    }
}

} // namespace

LayoutQueue& LayoutQueue::Current()
{
    return Stage::Current().Service<LayoutQueue>();
}

void LayoutQueue::Rebuild(AnchoredRect& a_rect)
{
    const Node& root = LayoutRoot(a_rect).GetNode();
    ArrangeTree(root, kAxisX);
    ArrangeTree(root, kAxisY);
}

void LayoutQueue::Add(AnchoredRect& a_rect)
{
    AnchoredRect& root = LayoutRoot(a_rect);
    if (HasWork(root) && !std::exchange(root.m_isQueued, true))
        m_waiting.emplace_back(&root);
}

void LayoutQueue::Flush()
{
    // m_running is not empty when a layout's own listener asks for a flush.
    for (int pass = 0; pass < kMaxPasses && !m_waiting.empty() && m_running.empty(); ++pass) {
        // Roots that are added during the pass go into m_waiting, so the list being walked does
        // not change.
        m_running.swap(m_waiting);
        for (AnchoredRect* rect : m_running) {
            if (!rect)
                continue;
            // Cleared before the rebuild, so that a change made during it can queue this root
            // again for the next pass.
            rect->m_isQueued = false;
            if (rect->IsRunning())
                Guarded("Layout", [rect] { Rebuild(*rect); });
        }
        m_running.clear();
    }
}

} // namespace cb
