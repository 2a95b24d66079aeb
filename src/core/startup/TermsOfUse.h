// The terms of use, page by page: to be agreed to at start-up, or read again from the options.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class AnchoredRect;
class AudioSource;
class Text;

class TermsOfUse : public Component {
public:
    static constexpr std::string_view kAgreedVersionPreference = "LastAgreedGcuVersion";

    static void Describe(Type<TermsOfUse>& a_type);

    // A closable screen has a close button in place of the one that agrees.
    void Display(bool a_display, bool a_expandText, bool a_closable);
    // The expanded layout, with the text, or the short one.
    void DisplayTosText(bool a_displayTosText);

    void ClickPrevious();
    void ClickNext();
    void ClickAgree();
    void Close();
    void PlaySoundFx(std::string_view a_name);

    // "EN" or "FR".
    static std::string GetTerms(std::string_view a_fileName);

    Ref<Node> agreeButton;
    Ref<Node> closeButton;
    Ref<Text> termsText;
    Ref<Text> pageCounter;
    Ref<AudioSource> audioSrc;
    Ref<AnchoredRect> popupRtrsf;
    Ref<AnchoredRect> showTosButtonRtrsf;
    Ref<AnchoredRect> tosNavigatorRtrsf;

private:
    void LateUpdate() override { RefreshCounter(); }
    void TurnPage(int a_step);
    void RefreshCounter();
    void PlayClick();
};

} // namespace cb
