/*
 * Binds the sprites of the two avatar assets to their names in content, with each of the three
 * registered as required.
 */
#include "core/widgets/AvatarAssets.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void AvatarFrame::Describe(Type<AvatarFrame>& a_type)
{
    a_type.Required("frame", &AvatarFrame::frame);
    a_type.Required("background", &AvatarFrame::background);
}

void AvatarPortrait::Describe(Type<AvatarPortrait>& a_type)
{
    a_type.Required("portrait", &AvatarPortrait::portrait);
}

} // namespace cb
