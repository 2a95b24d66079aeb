// One price of a product. A press asks the BuyButtonGroup above it to buy at that price.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace cb {

class Button;
class Image;
class LocalizedText;
class Sprite;
class Text;

class BuyButton : public Component {
public:
    static void Describe(Type<BuyButton>& a_type);

    void SetButton(std::string_view a_text, bool a_isLocked, int a_lockedLevel, std::string a_currency);

    Ref<Button> button;
    Ref<Text> priceText;
    Ref<Image> background;
    std::shared_ptr<const Sprite> unlockedSprite;
    std::shared_ptr<const Sprite> lockedSprite;
    Ref<Node> lockObject;
    Ref<LocalizedText> minLevelText;
    bool useTextOffset = true;
    float unlockedTextOffset = 5;
    float lockedTextOffset = 35;
    std::string currency; // "store", "thune", "mojo" or "free"

private:
    void Purchase();
};

} // namespace cb
