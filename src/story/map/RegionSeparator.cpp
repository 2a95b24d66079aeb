/*
 * Paints a border post in one colour, replacing the particles' whole colour over life with that
 * single value so that they match the image.
 */
#include "story/map/RegionSeparator.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void RegionSeparator::Describe(Type<RegionSeparator>& a_type)
{
    a_type.Field("pSystem", &RegionSeparator::pSystem);
    a_type.Field("sRenderer", &RegionSeparator::sRenderer);
}

void RegionSeparator::SetColor(Color a_color)
{
    pSystem->colorOverLife = {a_color};
    sRenderer->color = a_color;
}

} // namespace cb
