/*
 * Sets its rectangle's size from the ratio, on being enabled and again in each LateUpdate, so it
 * follows changes to the parent or to the leading side.
 */
#include "engine/ui/AspectFitter.h"

#include "engine/scene/Type.h"

namespace cb {

void AspectFitter::Describe(Type<AspectFitter>& a_type)
{
    a_type.Field("ratio", &AspectFitter::ratio);
    a_type.Field("mode", &AspectFitter::mode);
}

void AspectFitter::Fit()
{
    // Written this way round so that NaN is turned away along with zero and negative ratios.
    if (!(ratio > 0))
        return;
    AnchoredRect& rect = GetRect();
    if (mode == EAspectMode::WidthFromHeight)
        return rect.SetWidth(rect.Height() * ratio);
    if (mode == EAspectMode::HeightFromWidth)
        return rect.SetHeight(rect.Width() / ratio);

    const Vec2 room = rect.ParentRect().Size();
    // In a parent of 200 by 100 with a ratio of 1, InsideParent gives a width of 100 and
    // CoverParent 200.
    const float width =
        mode == EAspectMode::InsideParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    rect.SetSize({width, width / ratio});
}

} // namespace cb
