// The square of cells under a placement preview.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class SpriteRenderer;

class SnapVisualEntity : public Entity {
public:
    static void Describe(Type<SnapVisualEntity>& a_type);

    void SetVisualSize(Vec2 a_size);

    Ref<SpriteRenderer> sRenderer;
};

} // namespace cb
