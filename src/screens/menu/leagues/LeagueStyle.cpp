/*
 * Binds the fields of a ladder style to their content names; the icon is declared with Required,
 * the guids and both colours with Field.
 */
#include "screens/menu/leagues/LeagueStyle.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void LeagueStyle::Describe(Type<LeagueStyle>& a_type)
{
    a_type.Field("guidsToApply", &LeagueStyle::guidsToApply);
    a_type.Field("primaryColor", &LeagueStyle::primaryColor);
    a_type.Field("secondaryColor", &LeagueStyle::secondaryColor);
    a_type.Required("icon", &LeagueStyle::icon);
}

} // namespace cb
