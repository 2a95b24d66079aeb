// Shows a picture in the world, its pivot on its node.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace cb {

class SpriteRenderer : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& a_type);

    void Draw(DrawList& a_list) override;

    // What it covers in its node's space.
    Rect LocalBounds() const;

    std::shared_ptr<const Sprite> sprite; // without one, a plain rectangle of the given size
    Color color = kWhite;
    ESpriteMode mode = ESpriteMode::Simple;
    bool dissolvesByRed = false; // the colour's red tints nothing, and is instead how much of the picture is left
    EBlend blend = EBlend::Normal;
    Vec2 size{0}; // in cells; (0, 0) is the picture's own size
    bool flipsX = false;
    bool flipsY = false;
    float saturation = 1;
    float dissolve = 0;
};

} // namespace cb
