// Shows what a toll gate costs, and sends the payment.
#pragma once

#include "engine/base/Color.h"
#include "story/overlay/Story_ScalingPopUp.h"

namespace cb {

class Button;
class CurrencyStepAmountRenderer;
class Image;
class Sprite;
class Story_SimpleItem;
class StoryStep;
class Text;

class Story_TollPopUp : public Story_ScalingPopUp {
public:
    static void Describe(Type<Story_TollPopUp>& a_type);

    void Display(StoryStep& a_step);
    void Payment();
    // For the step that was paid, which may no longer be the one shown.
    void PaymentHasSuccessed(StoryStep& a_step);

    Ref<Button> button;
    Ref<Image> buttonImg;
    Ref<Text> btnText;
    Ref<Node> lockImg;
    // The first of each is for a toll that cannot be paid, the second for one that can.
    std::vector<Color> btnColors;
    std::vector<std::shared_ptr<const Sprite>> btnSprites;
    Ref<Story_SimpleItem> simpleItemTemplate;
    Ref<Node> separatorTemplate;
    std::shared_ptr<const CurrencyStepAmountRenderer> currencyStepAmountRenderer;

private:
    StoryStep* m_step = nullptr;
};

} // namespace cb
