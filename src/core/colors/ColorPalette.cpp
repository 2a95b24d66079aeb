/*
 * Binds the palette's fields to their described names. The normal and dark opponent lists are
 * separate fields, so their lengths can differ, and ColorManager checks an index against the list
 * it reads.
 */
#include "core/colors/ColorPalette.h"

#include "engine/scene/Type.h"

namespace cb {

void ColorPalette::Describe(Type<ColorPalette>& a_type)
{
    a_type.Field("paletteName", &ColorPalette::paletteName);
    a_type.Field("selfColor", &ColorPalette::selfColor);
    a_type.Field("darkSelfColor", &ColorPalette::darkSelfColor);
    a_type.Field("alliesColor", &ColorPalette::alliesColor);
    a_type.Field("darkAlliesColor", &ColorPalette::darkAlliesColor);
    a_type.Field("ennemiesColors", &ColorPalette::ennemiesColors);
    a_type.Field("ennemiesDarkColors", &ColorPalette::ennemiesDarkColors);
}

} // namespace cb
