// A sprite as a bundle's index describes it.
#pragma once

#include "engine/render/Sprite.h"

namespace cb {

// Where a sprite lies on its page, in pixels from the top left corner, and its shape in UI units.
struct PackedSprite {
    uint16_t pageWidth = 0;
    uint16_t pageHeight = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t pixelWidth = 0;
    uint16_t pixelHeight = 0;
    SpriteShape shape;

    void Fields(auto& a_json)
    {
        a_json("pageWidth", pageWidth);
        a_json("pageHeight", pageHeight);
        a_json("x", x);
        a_json("y", y);
        a_json("pixelWidth", pixelWidth);
        a_json("pixelHeight", pixelHeight);
        a_json("width", shape.size.x);
        a_json("height", shape.size.y);
        a_json("left", shape.border.left);
        a_json("top", shape.border.top);
        a_json("right", shape.border.right);
        a_json("bottom", shape.border.bottom);
        a_json("pivotX", shape.pivot.x);
        a_json("pivotY", shape.pivot.y);
        a_json("unitsPerCell", shape.unitsPerCell);
    }
};

} // namespace cb
