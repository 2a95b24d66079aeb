/*
 * Sets each gear's angle from the scroll position itself rather than adding to the last angle, so
 * scrolling back undoes the turn exactly.
 */
#include "core/widgets/SpinningScrollGears.h"

#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"

namespace cb {

void GearData::Describe(Type<GearData>& a_type)
{
    a_type.Field("spinFactor", &GearData::spinFactor);
}

void SpinningScrollGears::Describe(Type<SpinningScrollGears>& a_type)
{
    a_type.Field("scrollrect", &SpinningScrollGears::scrollrect);
    a_type.Field("gears", &SpinningScrollGears::gears);
}

void SpinningScrollGears::OnCreate()
{
    scrollrect->scrolled.Connect(*this, &SpinningScrollGears::OnScrollValueChange);
}

void SpinningScrollGears::OnScrollValueChange(Vec2 a_value)
{
    // At y = 0.5, with a factor of 0.2 and content 1000 high, the gear stands at 100 degrees.
    for (const Ref<GearData>& gear : gears)
        gear->GetNode().SetRotation(a_value.y * gear->spinFactor * scrollrect->content->Height());
}

} // namespace cb
