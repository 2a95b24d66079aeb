#include "core/widgets/ScrollHider.h"

#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {

void ScrollHider::Describe(Type<ScrollHider>& a_type)
{
    a_type.Field("rectMask", &ScrollHider::rectMask);
    a_type.Action("UpdateArray", &ScrollHider::UpdateArray);
    a_type.Action("OnScroll", &ScrollHider::OnScroll);
}

void ScrollHider::UpdateArray()
{
    m_array.clear();
    for (CanvasGroup* group : GetNode().GetAllInChildren<CanvasGroup>()) {
        if (group->GetNode().IsActiveInTree())
            m_array.emplace_back(group);
    }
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
        const Vec2 margin = group->GetRect().Size();
        const Rect near{view.min - margin, view.max + margin};
        group->alpha = near.Contains(toMask.Point(group->GetNode().WorldPosition())) ? 1 : 0;
    }
}

} // namespace cb
