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

// The rectangle whose layout places this one.
AnchoredRect* Placer(const AnchoredRect& a_rect)
{
    const Node* parent = a_rect.GetNode().Parent();
    AnchoredRect* rect = parent && !a_rect.floating ? AnchoredRect::Find(*parent) : nullptr;
    return rect && EnabledLayout(*rect) ? rect : nullptr;
}

AnchoredRect& OutermostPlacer(AnchoredRect& a_rect)
{
    AnchoredRect* placer = Placer(a_rect);
    return placer ? OutermostPlacer(*placer) : a_rect;
}

void ArrangeTree(const Node& a_node, int a_axis)
{
    if (AnchoredRect* rect = AnchoredRect::Find(a_node)) {
        if (rect->Fits(a_axis) && !Placer(*rect))
            rect->SetLength(a_axis, NeededLength(*rect, a_axis));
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
    const Node& root = OutermostPlacer(a_rect).GetNode();
    ArrangeTree(root, kAxisX);
    ArrangeTree(root, kAxisY);
}

void LayoutQueue::Add(AnchoredRect& a_rect)
{
    AnchoredRect& root = OutermostPlacer(a_rect);
    const bool hasWork = EnabledLayout(root) || root.Fits(kAxisX) || root.Fits(kAxisY);
    if (hasWork && !std::exchange(root.m_isQueued, true))
        m_waiting.emplace_back(&root);
}

void LayoutQueue::Flush()
{
    // m_running is not empty when a layout's own listener asks for a flush.
    for (int pass = 0; pass < kMaxPasses && !m_waiting.empty() && m_running.empty(); ++pass) {
        m_running.swap(m_waiting);
        for (AnchoredRect* rect : m_running) {
            if (!rect)
                continue;
            rect->m_isQueued = false;
            if (rect->IsRunning())
                Guarded("Layout", [rect] { Rebuild(*rect); });
        }
        m_running.clear();
    }
}

} // namespace cb
