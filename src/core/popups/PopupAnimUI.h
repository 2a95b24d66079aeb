// The animation of a dialog: its backdrop darkens while its frame fades in and rises.
#pragma once

#include "core/panels/AbstractAnimUI.h"

namespace cb {

class AnchoredRect;
class CanvasGroup;
class Image;
class UIPanel;

class PopupAnimUI : public AbstractAnimUI {
public:
    static void Describe(Type<PopupAnimUI>& a_type);

    void OnLoad() override;
    void DisplayAnim() override;
    void HideAnim() override;

    Ref<UIPanel> panel;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> popupCanvasGroup;
    Ref<AnchoredRect> popupRtrsf;
    float animDuration = 0.3f;
    std::string openSound; // of the sound bank, played as the dialog comes in from hidden

private:
    // 0 is hidden and 1 is shown.
    void Show(float a_amount);
    void MoveTo(float a_amount);
    void SetTakesPointers(bool a_takesPointers);

    float m_amount = 0;
};

} // namespace cb
