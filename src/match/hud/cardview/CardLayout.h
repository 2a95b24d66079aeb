// The pictures and texts that a card is made of. Any of them may be left out.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace cb {

class Image;
class LocalizedText;
class Text;

class CardLayout : public Component {
public:
    static void Describe(Type<CardLayout>& a_type);

    void SetBlackAndWhite(bool a_isGrey) { SetBlackAndWhiteValue(a_isGrey ? 0.0f : 1.0f); }
    // 1 is full colour, 0 is grey.
    void SetBlackAndWhiteValue(float a_saturation);
    // For the events of a card's animations.
    void PlayFxSound(std::string_view a_name);

    Ref<Image> backgroundImage;
    Ref<Image> frameImage;
    Ref<Image> portraitImage;
    Ref<Image> incomeImage;
    Ref<Image> archetypeImage;
    Ref<Text> incomeText;
    Ref<LocalizedText> nameText;
    std::vector<Ref<Node>> legendaryVfx;
};

} // namespace cb
