/*
 * Combines a graphic's own colour with the look handed down to it, and reports when clip
 * rectangles hide or reveal it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Type.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/UiSystem.h"

namespace cb {

void Graphic::Describe(Type<Graphic>& a_type)
{
    a_type.Field("color", &Graphic::color);
    a_type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    a_type.Field("saturation", &Graphic::saturation);
    a_type.Field("pointerTarget", &Graphic::pointerTarget);
}

// Touching counts as inside, so that a graphic that is still growing from scale 0 is not culled.
bool Graphic::IsCulled() const
{
    // Rectangles that lie apart give a negative size: 0 to 100 against 120 to 150 leaves -20.
    const Vec2 overlap = ClipRect::VisibleAround(GetNode()).Intersection(GetRect().WorldRect()).Size();
    return overlap.x < 0 || overlap.y < 0;
}

Signal<bool>& Graphic::CullChanged()
{
    // Watching begins with the first request for the signal. The state is taken at that moment, so
    // only later changes are raised.
    if (!std::exchange(m_isWatched, true)) {
        m_wasCulled = IsCulled();
        UiSystem::Current().WatchCulling(*this);
    }
    return m_cullChanged;
}

void Graphic::RefreshCulling()
{
    if (const bool culled = IsCulled(); std::exchange(m_wasCulled, culled) != culled)
        m_cullChanged.Emit(culled);
}

Paint Graphic::PaintIn(const Look& a_look) const
{
    return {.color = color * a_look.tint, .saturation = saturation * a_look.saturation};
}

} // namespace cb
