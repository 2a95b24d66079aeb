// One of the stars above a step of the story map.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class ClipPlayer;
class Image;
class Sprite;

class StepObject_Star : public Component {
public:
    static void Describe(Type<StepObject_Star>& a_type);

    void SetValue(bool a_value, bool a_animate);
    // The clip calls this when the star is to change its look.
    void RefreshStarSprite();

    Ref<ClipPlayer> anim;
    Ref<Image> image;
    std::shared_ptr<const Sprite> onSprite;
    std::shared_ptr<const Sprite> offSprite;

private:
    bool m_value = false;
};

} // namespace cb
