/*
 * Fills in and sizes the modal pop-up, and switches the loading pop-up and the network-error
 * banner, which have nodes of their own. DisplayPopup sets the frame's size, then the buttons,
 * then the icon and the message, and measures the text last, since the earlier steps change the
 * room it has. The answer comes in through PopupAction, which hides the frame and calls
 * OnPopupResponse once, so a caller that wants an answer sets that handler for each pop-up.
 */
#include "core/popups/PopUpPanel.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

// The loading pop-up's canvas lies between the two.
constexpr int kOrderUnderLoading = 10000;
constexpr int kOrderOverLoading = 10002;

constexpr float kButtonX = 130;
constexpr float kButtonWidth = 224;
constexpr float kButtonGap = 24; // between a pair of buttons that a narrow frame brings together
constexpr float kBottomWithButtons = 90;
constexpr float kBottomWithoutButtons = 25;
constexpr float kLeftWithIcon = 155;
constexpr float kMessageMargin = 16;

// The title's ribbon keeps clear of the close button in the frame's corner.
constexpr float kRibbonLeastWidth = 320;
constexpr float kRibbonMostWidth = 464;
constexpr float kRibbonClearance = 56; // on either side

} // namespace

void PopUpPanel::Describe(Type<PopUpPanel>& a_type)
{
    a_type.Field("popupCanvas", &PopUpPanel::popupCanvas);
    a_type.Field("popupContainer", &PopUpPanel::popupContainer);
    a_type.Field("popupTrsf", &PopUpPanel::popupTrsf);
    a_type.Field("messageContainerTrsf", &PopUpPanel::messageContainerTrsf);
    a_type.Field("title", &PopUpPanel::title);
    a_type.Field("titleRibbon", &PopUpPanel::titleRibbon);
    a_type.Field("message", &PopUpPanel::message);
    a_type.Field("icon", &PopUpPanel::icon);
    a_type.Required("netErrorIcon", &PopUpPanel::netErrorIcon);
    a_type.Field("buttons", &PopUpPanel::buttons);
    a_type.Field("validButtonTrsf", &PopUpPanel::validButtonTrsf);
    a_type.Field("validButtonText", &PopUpPanel::validButtonText);
    a_type.Field("cancelButtonTrsf", &PopUpPanel::cancelButtonTrsf);
    a_type.Field("cancelButtonText", &PopUpPanel::cancelButtonText);
    a_type.Field("loadingPopupContainer", &PopUpPanel::loadingPopupContainer);
    a_type.Field("loadingText", &PopUpPanel::loadingText);
    a_type.Field("loadingValueText", &PopUpPanel::loadingValueText);
    a_type.Field("networkErrorContainer", &PopUpPanel::networkErrorContainer);
    a_type.Action("PopupAction", &PopUpPanel::PopupAction);
    a_type.Action("PlaySoundFx", &PopUpPanel::PlaySoundFx);
}

void PopUpPanel::DisplayPopup(std::string_view a_titleKey, std::string_view a_msgKey, LocParams a_msgParams,
                              int a_width, int a_height, EIcon a_icon, std::string_view a_validKey,
                              std::string_view a_cancelKey)
{
    popupContainer->SetActive(true);
    title->SetKey(a_titleKey);
    // Restores the asked height, which FitHeight may have raised for the previous message;
    // otherwise the new text would be measured in the old frame.
    popupTrsf->SetSize({a_width, a_height});
    if (titleRibbon) {
        // At a width of 700 the ribbon may take 320 to 464. At 400 only 400 - 112 = 288 is left,
        // and the lower limit drops to 288 as well, so that it does not exceed the upper one.
        const float most = std::min(kRibbonMostWidth, static_cast<float>(a_width) - 2 * kRibbonClearance);
        titleRibbon->SetLengthLimits(kAxisX, std::min(kRibbonLeastWidth, most), most);
    }
    LayOutButtons(a_validKey, a_cancelKey);

    const bool hasIcon = a_icon != EIcon::None;
    icon->SetActive(hasIcon);
    // Custom clears the sprite here, which is why SetCustomPopupIcon has to come after this call.
    icon->sprite = a_icon == EIcon::NetError ? netErrorIcon : nullptr;

    message->SetKey(a_msgKey, std::move(a_msgParams));
    AnchoredRect& messageRect = message->TextComponent().GetRect();
    messageRect.SetOffsetMin({hasIcon ? kLeftWithIcon : 0, messageRect.OffsetMin().y});
    FitHeight(a_height);
}

void PopUpPanel::LayOutButtons(std::string_view a_validKey, std::string_view a_cancelKey)
{
    const bool hasValid = !a_validKey.empty();
    const bool hasCancel = !a_cancelKey.empty();
    buttons->SetActive(hasValid || hasCancel);

    // A frame too narrow for a pair at their usual places brings them in, and narrows them, to keep them inside.
    const float room = AnchoredRect::Of(*buttons).Width();
    const bool isPair = hasValid && hasCancel;
    // In a room of 600 a pair keeps its width of 224 and its places at -130 and 130. In a room of
    // 400 each gets (400 - 24) / 2 = 188 and sits at -106 or 106, which uses the whole room and
    // leaves 24 between them. A single button sits at 0.
    const float width = std::min(kButtonWidth, isPair ? (room - kButtonGap) / 2 : room);
    const float x = isPair ? std::min(kButtonX, (room - width) / 2) : 0;
    validButtonTrsf->SetActive(hasValid);
    validButtonTrsf->SetWidth(width);
    validButtonTrsf->SetX(-x);
    validButtonText->SetKey(a_validKey);
    cancelButtonTrsf->SetActive(hasCancel);
    cancelButtonTrsf->SetWidth(width);
    cancelButtonTrsf->SetX(x);
    cancelButtonText->SetKey(a_cancelKey);

    // Without buttons the message reaches down into their place, from 90 to 25 above the bottom.
    const float bottom = hasValid || hasCancel ? kBottomWithButtons : kBottomWithoutButtons;
    messageContainerTrsf->SetOffsetMin({messageContainerTrsf->OffsetMin().x, bottom});
}

void PopUpPanel::FitHeight(int a_height)
{
    const Text& text = message->TextComponent();
    const float needed = text.PreferredHeight() + 2 * kMessageMargin;
    // A message that needs 232 in a rect of 180 makes a frame of 300 grow by 52 to 352. One that
    // fits leaves the asked height, as the difference is held at 0 or more.
    popupTrsf->SetHeight(a_height + std::max(needed - text.GetRect().Height(), 0.0f));
}

void PopUpPanel::PopupAction(EResponse a_response)
{
    // Hidden before the handler runs: the handler may open the next pop-up, which this line would
    // close if it came after.
    popupContainer->SetActive(false);
    OnPopupResponse.CallOnce(a_response);
}

void PopUpPanel::SetCustomPopupIcon(std::shared_ptr<const Sprite> a_icon)
{
    icon->sprite = std::move(a_icon);
}

void PopUpPanel::DisplayLoadingPopup(bool a_value, std::string_view a_msgKey, bool a_displayLoadingValue,
                                     bool a_behindPopup)
{
    // The loading pop-up keeps its order and the modal one moves to either side of it. A call that
    // leaves a_behindPopup out, even one that hides the loading pop-up, puts the modal one back
    // underneath.
    popupCanvas->sortingOrder = a_behindPopup ? kOrderOverLoading : kOrderUnderLoading;
    loadingText->SetKey(a_msgKey);
    loadingValueText->SetActive(a_displayLoadingValue);
    loadingPopupContainer->SetActive(a_value);
}

void PopUpPanel::SetLoadingValue(std::string a_text)
{
    loadingValueText->SetText(a_text);
}

void PopUpPanel::DisplayNetworkError(bool a_value)
{
    networkErrorContainer->SetActive(a_value);
}

void PopUpPanel::PlaySoundFx(std::string_view a_name)
{
    PlayUiSound(a_name);
}

} // namespace cb
