// The bubble with a hand card's name and characteristics, shown beside it during a long press.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class AnchoredRect;
class CharacInfoItem;
class GameCard;
class Image;
class Text;

class CardInfoHUD : public Component {
public:
    static void Describe(Type<CardInfoHUD>& a_type);

    // Without a card, or with an empty slot, the bubble closes.
    void DisplayCardInfo(const GameCard* a_card);
    void HideCardInfo();

    Ref<AnchoredRect> cardInfoRtrsf;
    Ref<AnchoredRect> pinRtrsf;
    std::vector<Ref<CharacInfoItem>> characInfos;
    Ref<Image> archetypeImage;
    Ref<Text> cardInfoName;
};

} // namespace cb
