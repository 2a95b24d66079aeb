// A frame of four pictures around a rectangle.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class SpriteRenderer;

class FogOfWar : public Component {
public:
    static void Describe(Type<FogOfWar>& a_type);

    void UpdateLayout();

    Vec2 size{0}; // Of the inner rectangle.
    float outThickness = 0;
    Ref<SpriteRenderer> upSrndr;
    Ref<SpriteRenderer> downSrndr;
    Ref<SpriteRenderer> leftSrndr;
    Ref<SpriteRenderer> rightSrndr;
};

} // namespace cb
