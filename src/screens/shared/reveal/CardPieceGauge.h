// The pieces held of a card against those that its next upgrade takes, counting up to what was just won.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cb {

class Card;
class Image;
class Text;

class CardPieceGauge : public Component {
public:
    static void Describe(Type<CardPieceGauge>& a_type);

    // The player's pieces already include the gain.
    void SetCardPiece(const Card& a_card, int32_t a_gained);

    Ref<Image> cardCountProgressionBar;
    Ref<Text> cardCountText;
    Ref<Node> upgradeObj;

private:
    void RefreshCardPiecesGauge(int64_t a_count);

    std::optional<int64_t> m_cardUpgradeCost; // Nothing at the last level.
    Tween m_animateGaugeTween;
};

} // namespace cb
