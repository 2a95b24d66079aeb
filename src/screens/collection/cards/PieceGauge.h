// The pieces of a card that the player holds, against those that its next level costs.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

class Card;
class Image;
class Text;

class PieceGauge : public Component {
public:
    static void Describe(Type<PieceGauge>& a_type);

    // Hides itself for a card that is not owned.
    void Show(const Card& a_card, uint8_t a_level);

    Ref<Image> cardCountProgressionBar;
    Ref<Text> cardCountText;
    Color gatheringColor;
    Color fullColor;
};

} // namespace cb
