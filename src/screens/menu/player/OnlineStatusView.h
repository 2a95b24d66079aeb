// A lamp and a word that follow whether a player is online.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Image;
class LocalizedText;
class Profile;
class Sprite;

class OnlineStatusView : public Component {
public:
    static void Describe(Type<OnlineStatusView>& a_type);

    // Null follows nobody.
    void Follow(const std::shared_ptr<Profile>& a_profile);

    Ref<LocalizedText> onlineStatusText;
    Ref<Image> onlineStatusImage;
    std::shared_ptr<const Sprite> onlineSprite;
    std::shared_ptr<const Sprite> offlineSprite;

private:
    void RefreshOnlineStatus();

    std::shared_ptr<Profile> m_profile;
};

} // namespace cb
