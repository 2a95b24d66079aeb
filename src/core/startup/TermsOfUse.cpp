/*
 * Shows the terms in a panel that either asks for agreement or, when closable, can simply be
 * closed. Display prepares volume, layout, buttons, text and first page, and sets the node's
 * active state last. DisplayTosText switches between a tall and a short layout, and both arrows go
 * through TurnPage. ClickAgree closes the panel, stores the configured version as agreed and hands
 * control back to Core.
 */
#include "core/startup/TermsOfUse.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

constexpr float kExpandedHeight = 650;
constexpr float kShortHeight = 225;
constexpr float kShownY = 12.5f;
constexpr float kStowedY = -100;
constexpr float kMoveSeconds = 0.5f;

} // namespace

void TermsOfUse::Describe(Type<TermsOfUse>& a_type)
{
    a_type.Field("agreeButton", &TermsOfUse::agreeButton);
    a_type.Field("closeButton", &TermsOfUse::closeButton);
    a_type.Field("termsText", &TermsOfUse::termsText);
    a_type.Field("pageCounter", &TermsOfUse::pageCounter);
    a_type.Field("audioSrc", &TermsOfUse::audioSrc);
    a_type.Field("popupRtrsf", &TermsOfUse::popupRtrsf);
    a_type.Field("showTosButtonRtrsf", &TermsOfUse::showTosButtonRtrsf);
    a_type.Field("tosNavigatorRtrsf", &TermsOfUse::tosNavigatorRtrsf);
    a_type.Action("DisplayTosText", &TermsOfUse::DisplayTosText);
    a_type.Action("ClickPrevious", &TermsOfUse::ClickPrevious);
    a_type.Action("ClickNext", &TermsOfUse::ClickNext);
    a_type.Action("ClickAgree", &TermsOfUse::ClickAgree);
    a_type.Action("Close", &TermsOfUse::Close);
    a_type.Action("PlaySoundFx", &TermsOfUse::PlaySoundFx);
}

void TermsOfUse::Display(bool a_display, bool a_expandText, bool a_closable)
{
    // Comes before the layout change, since DisplayTosText may play the click.
    audioSrc->volume = AudioManager::GetStoredVolume(EAudioType::sound);
    DisplayTosText(a_expandText);
    agreeButton->SetActive(!a_closable);
    closeButton->SetActive(a_closable);

    const bool isFrench = LocalizationManager::Instance().currentLanguage == ELanguage::French;
    termsText->SetText(a_display ? GetTerms(isFrench ? "FR" : "EN") : "");
    termsText->page = 0;
    SetActive(a_display);
}

void TermsOfUse::DisplayTosText(bool a_displayTosText)
{
    // Display calls this before it activates the node, so an opening panel jumps to its layout in
    // silence, while one already on screen slides and clicks.
    const bool isShown = GetNode().IsActiveInTree();
    const auto move = [isShown](AnchoredRect& a_rect, auto a_getter, auto a_setter, float a_goal) {
        // A move still under way from an earlier toggle would otherwise go on writing the same
        // property.
        KillTweens(a_rect);
        if (isShown)
            TweenTo(a_rect, a_getter, a_setter, a_goal, kMoveSeconds);
        else
            (a_rect.*a_setter)(a_goal);
    };
    move(*popupRtrsf, &AnchoredRect::Height, &AnchoredRect::SetHeight,
         a_displayTosText ? kExpandedHeight : kShortHeight);
    move(*tosNavigatorRtrsf, &AnchoredRect::Y, &AnchoredRect::SetY, a_displayTosText ? kShownY : kStowedY);
    // The opposite of the navigator: one sits at 12.5 while the other is stowed at -100.
    move(*showTosButtonRtrsf, &AnchoredRect::Y, &AnchoredRect::SetY, a_displayTosText ? kStowedY : kShownY);
    if (isShown)
        PlayClick();
}

void TermsOfUse::ClickPrevious()
{
    TurnPage(-1);
}

void TermsOfUse::ClickNext()
{
    TurnPage(1);
}

void TermsOfUse::ClickAgree()
{
    Close();
    Core& core = Core::Instance();
    // Stored before Enter, so that whatever runs from there already finds the new version.
    Prefs().SetInt(kAgreedVersionPreference, core.config.cguVersion);
    core.Enter();
}

void TermsOfUse::Close()
{
    Display(false, false, false);
}

void TermsOfUse::PlaySoundFx(std::string_view a_name)
{
    PlayUiSound(a_name);
}

std::string TermsOfUse::GetTerms(std::string_view a_fileName)
{
    return Require(Require(Assets().Builtin()).Load<TextAsset>(a_fileName).get()).Text();
}

void TermsOfUse::TurnPage(int a_step)
{
    // The lower bound is applied last, so a text with no pages gives 0 and not -1. With 3 pages, a
    // step forward from page 2 gives min(3, 2) and stays on 2.
    termsText->page = std::max(std::min(termsText->page + a_step, termsText->PageCount() - 1), 0);
    RefreshCounter();
    PlayClick();
}

void TermsOfUse::RefreshCounter()
{
    // Pages count from 0 inside and from 1 on the screen.
    pageCounter->SetText(Format("{0}/{1}", termsText->page + 1, termsText->PageCount()));
}

void TermsOfUse::PlayClick()
{
    audioSrc->Play();
}

} // namespace cb
