/*
 * Narrows a practically unlimited area by each enabled clip above a node, working in world space.
 */
#include "engine/ui/ClipRect.h"

namespace cb {

Rect ClipRect::VisibleAround(const Node& a_node)
{
    constexpr float kFar = 1e9f;
    const AnchoredRect* own = AnchoredRect::Find(a_node);
    const Node* parent = a_node.Parent();
    // A node with a canvas of its own escapes the clips above it, so the climb ends there.
    if (!parent || (own && own->GetParts().canvas))
        return {Vec2(-kFar), Vec2(kFar)};

    const AnchoredRect* rect = AnchoredRect::Find(*parent);
    const ClipRect* clip = rect ? rect->GetParts().clip.Get() : nullptr;
    const Rect outer = VisibleAround(*parent);
    return clip && clip->IsEnabled() ? outer.Intersection(rect->WorldRect()) : outer;
}

} // namespace cb
