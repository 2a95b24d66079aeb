/*
 * UpdateArray gathers the groups once, and OnScroll then only sets their alpha, without walking
 * the tree again. A group that is added or activated later keeps its alpha until the next
 * UpdateArray.
 */
#include "core/widgets/ScrollHider.h"

#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {
namespace {

// Depth first, as the groups are drawn. A hidden branch holds no group to show, so it is not looked into.
void CollectShownGroups(const Node& a_node, std::vector<Ref<CanvasGroup>>& a_groups)
{
    if (!a_node.IsActiveInTree())
        return;
    if (const AnchoredRect* rect = AnchoredRect::Find(a_node); rect && rect->GetParts().group)
        a_groups.emplace_back(rect->GetParts().group);
    for (const auto& child : a_node.Children())
        CollectShownGroups(*child, a_groups);
}

} // namespace

void ScrollHider::Describe(Type<ScrollHider>& a_type)
{
    a_type.Field("rectMask", &ScrollHider::rectMask);
    a_type.Action("UpdateArray", &ScrollHider::UpdateArray);
    a_type.Action("OnScroll", &ScrollHider::OnScroll);
}

void ScrollHider::UpdateArray()
{
    m_array.clear();
    CollectShownGroups(GetNode(), m_array);
    // OnScroll reads sizes and positions, which a list that was just rebuilt may not have until
    // its layout has run.
    LayoutQueue::Current().Flush();
    OnScroll();
}

void ScrollHider::OnScroll()
{
    const Rect view = rectMask->LocalRect();
    const Affine toMask = rectMask->GetNode().World().Inverse();
    for (CanvasGroup* group : m_array) {
        if (!group)
            continue;
        // The margin is the group's own size on every side. For a view from 0 to 500 and a group
        // 100 high, the group shows while its position is between -100 and 600.
        const Vec2 margin = group->GetRect().Size();
        const Rect near{view.min - margin, view.max + margin};
        group->alpha = near.Contains(toMask.Point(group->GetNode().WorldPosition())) ? 1 : 0;
    }
}

} // namespace cb
