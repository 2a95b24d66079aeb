// The border post between two regions, in the colour of the one that it leads into.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

class Image;
class ParticleEffect;

class RegionSeparator : public Component {
public:
    static void Describe(Type<RegionSeparator>& a_type);

    void SetColor(Color a_color);

    Ref<ParticleEffect> pSystem;
    Ref<Image> sRenderer;
};

} // namespace cb
