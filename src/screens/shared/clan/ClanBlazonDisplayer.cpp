/*
 * Copies a blazon's sprites and colours onto four images, and keeps the blazon itself for
 * GetPreset.
 */
#include "screens/shared/clan/ClanBlazonDisplayer.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void ClanBlazonDisplayer::Describe(Type<ClanBlazonDisplayer>& a_type)
{
    a_type.Field("background", &ClanBlazonDisplayer::background);
    a_type.Field("foreground", &ClanBlazonDisplayer::foreground);
    a_type.Field("icon", &ClanBlazonDisplayer::icon);
    a_type.Field("outline", &ClanBlazonDisplayer::outline);
}

void ClanBlazonDisplayer::LoadPreset(const std::optional<ClanBlazon>& a_preset)
{
    m_preset = a_preset ? *a_preset : ClanBlazon::GetEmptyBlazon();
    // The outline reuses the background's sprite in its own colour, so both share one shape.
    outline->sprite = m_preset.background;
    background->sprite = m_preset.background;
    foreground->sprite = m_preset.foreground;
    icon->sprite = m_preset.icon;

    outline->color = m_preset.outlineColor;
    background->color = m_preset.backgroundColor;
    foreground->color = m_preset.foregroundColor;
    // Unlike the other layers, the icon takes no colour from the blazon.
    icon->color = kWhite;
    // The alpha of these two is not an opacity: it only travels with the blazon.
    background->SetAlpha(1);
    // Has to follow the colour assignments, which would overwrite the alpha. Only the images
    // change; m_preset keeps the alphas it came with.
    foreground->SetAlpha(1);
}

} // namespace cb
