// The two data assets from which an avatar is made.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace cb {

class Sprite;

struct AvatarFrame : Asset {
    static void Describe(Type<AvatarFrame>& a_type);

    std::shared_ptr<const Sprite> frame;
    std::shared_ptr<const Sprite> background;
};

struct AvatarPortrait : Asset {
    static void Describe(Type<AvatarPortrait>& a_type);

    std::shared_ptr<const Sprite> portrait;
};

} // namespace cb
