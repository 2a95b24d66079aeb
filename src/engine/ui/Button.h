// A control that acts when a press is released over it.
#pragma once

#include "engine/ui/Control.h"

namespace cb {

class Image;
class Sprite;

class Button : public Control, public ClickHandler {
public:
    static void Describe(Type<Button>& a_type);

    // Acts as a click does, if the button is operable.
    void Click();
    void OnPointerClick(const PointerEvent& a_event) override;

    ActionList onClick;
    Signal<> clicked;

    // All optional. The face shows the two sprites in place of its own; the content, at y 0, goes down when pressed.
    Ref<Image> face;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
    Ref<AnchoredRect> content;
    float travel = 4;

protected:
    void OnEnable() override { OnStateChanged(); }
    void OnStateChanged() override;
};

} // namespace cb
