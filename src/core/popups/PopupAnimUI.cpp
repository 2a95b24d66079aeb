/*
 * Drives a dialog's backdrop, fade and position from one amount between 0 and 1. DisplayAnim and
 * HideAnim give MoveTo a target, MoveTo tweens the amount through Show, and the panel's
 * RefreshSetActive is called on completion.
 */
#include "core/popups/PopupAnimUI.h"

#include "core/audio/AudioManager.h"
#include "core/panels/UIPanel.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace cb {

void PopupAnimUI::Describe(Type<PopupAnimUI>& a_type)
{
    a_type.Field("panel", &PopupAnimUI::panel);
    a_type.Field("backgroundImage", &PopupAnimUI::backgroundImage);
    a_type.Field("popupCanvasGroup", &PopupAnimUI::popupCanvasGroup);
    a_type.Field("popupRtrsf", &PopupAnimUI::popupRtrsf);
    a_type.Field("animDuration", &PopupAnimUI::animDuration);
    a_type.Field("openSound", &PopupAnimUI::openSound);
}

void PopupAnimUI::OnLoad()
{
    Show(0);
    SetTakesPointers(false);
}

void PopupAnimUI::DisplayAnim()
{
    // A dialog reopened while it is still fading out has an amount above 0 and makes no sound.
    if (m_amount == 0)
        PlayUiSound(openSound);
    MoveTo(1);
}

void PopupAnimUI::HideAnim()
{
    MoveTo(0);
}

void PopupAnimUI::MoveTo(float a_amount)
{
    // Switched at the start of the move, so a dialog on its way out already lets pointers through.
    SetTakesPointers(a_amount > 0);
    KillTweens(*this);
    // Starting from m_amount lets a reversal carry on from where the dialog stands.
    TweenValue(*this, m_amount, a_amount, animDuration, [this](float a_value) {
        Show(a_value);
    }).OnComplete(*panel, &UIPanel::RefreshSetActive);
}

void PopupAnimUI::Show(float a_amount)
{
    constexpr float kBackgroundAlpha = 0.75f;
    constexpr float kHiddenY = -100;
    m_amount = a_amount;
    backgroundImage->SetAlpha(kBackgroundAlpha * a_amount);
    popupCanvasGroup->alpha = a_amount;
    // At an amount of 0.5 the frame is at -50 and the backdrop's alpha is 0.375.
    popupRtrsf->SetY(kHiddenY * (1 - a_amount));
}

void PopupAnimUI::SetTakesPointers(bool a_takesPointers)
{
    backgroundImage->pointerTarget = a_takesPointers;
    popupCanvasGroup->blocksPointers = a_takesPointers;
}

} // namespace cb
