// A player's avatar: background, portrait, frame and level.
#pragma once

#include "core/widgets/AvatarAssets.h"

#include <string_view>

namespace cb {

class Image;
class LocalizedText;

class ProfileAvatar : public Component {
public:
    static void Describe(Type<ProfileAvatar>& a_type);

    // These two take a Profile, which belongs to a higher layer.
    void SetProfile(const auto& a_profile, std::string_view a_levelKey = {})
    {
        RefreshAvatar(a_profile);
        RefreshLevel(a_profile.level, a_levelKey);
    }

    void RefreshAvatar(const auto& a_profile)
    {
        DisplayFrame(a_profile.frame.get());
        DisplayPortrait(a_profile.portrait.get());
    }

    // Null changes nothing.
    void DisplayFrame(const AvatarFrame* a_frame);
    void DisplayPortrait(const AvatarPortrait* a_portrait);
    // The number alone, or the key's text with the number in it.
    void RefreshLevel(uint32_t a_level, std::string_view a_key = {});

    Ref<Image> background;
    Ref<Image> portrait;
    Ref<Image> frame;
    Ref<LocalizedText> levelText; // optional
};

} // namespace cb
