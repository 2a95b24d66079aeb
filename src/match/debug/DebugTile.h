// One cell of the server's pathfinding grid, coloured by its weight.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

class SpriteRenderer;

class DebugTile : public Component {
public:
    static void Describe(Type<DebugTile>& a_type);

    // From minColor at 0 to maxColor at 255.
    void SetWeight(uint8_t a_weight);
    void SetColor(Color a_color);
    uint8_t TileWeight() const { return m_tileWeight; }

    Ref<SpriteRenderer> sRenderer;
    Color minColor = kWhite;
    Color maxColor = kWhite;

private:
    uint8_t m_tileWeight = 0;
};

} // namespace cb
