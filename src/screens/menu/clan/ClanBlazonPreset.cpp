/*
 * Registers the fields inherited from ClanBlazon for a preset asset; the three images are marked
 * as required, while the colours are plain fields.
 */
#include "screens/menu/clan/ClanBlazonPreset.h"

#include "engine/scene/Type.h"

namespace cb {

void ClanBlazonPreset::Describe(Type<ClanBlazonPreset>& a_type)
{
    a_type.Required("background", &ClanBlazon::background);
    a_type.Required("foreground", &ClanBlazon::foreground);
    a_type.Required("icon", &ClanBlazon::icon);
    a_type.Field("backgroundColor", &ClanBlazon::backgroundColor);
    a_type.Field("foregroundColor", &ClanBlazon::foregroundColor);
    a_type.Field("outlineColor", &ClanBlazon::outlineColor);
}

} // namespace cb
