/*
 * Copies sprites from the frame and portrait assets into the avatar's images, and writes the level
 * as text. One frame asset supplies both the background and the frame, so those two change
 * together, while the portrait changes by itself.
 */
#include "core/widgets/ProfileAvatar.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void ProfileAvatar::Describe(Type<ProfileAvatar>& a_type)
{
    a_type.Field("background", &ProfileAvatar::background);
    a_type.Field("portrait", &ProfileAvatar::portrait);
    a_type.Field("frame", &ProfileAvatar::frame);
    a_type.Optional("levelText", &ProfileAvatar::levelText);
}

void ProfileAvatar::DisplayFrame(const AvatarFrame* a_frame)
{
    if (!a_frame)
        return;
    background->sprite = a_frame->background;
    frame->sprite = a_frame->frame;
}

void ProfileAvatar::DisplayPortrait(const AvatarPortrait* a_portrait)
{
    if (a_portrait)
        portrait->sprite = a_portrait->portrait;
}

void ProfileAvatar::RefreshLevel(uint32_t a_level, std::string_view a_key)
{
    // An avatar without a level text still shows its pictures.
    if (!levelText)
        return;
    if (a_key.empty())
        levelText->SetText(std::to_string(a_level));
    else
        levelText->SetKey(a_key, {std::to_string(a_level)});
}

} // namespace cb
