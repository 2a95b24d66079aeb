// The modal pop-up, the loading pop-up and the network-error banner, above every screen.
#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class Canvas;
class Image;
class LocalizedText;
class Sprite;
class Text;

class PopUpPanel : public Component {
public:
    enum class EIcon { None, Custom, NetError };
    enum class EResponse { None, Close, Cancel, Valid };

    static void Describe(Type<PopUpPanel>& a_type);

    // A button shows only when its key is not empty. The frame is as wide as asked, and taller when the message needs
    // it.
    void DisplayPopup(std::string_view a_titleKey, std::string_view a_msgKey, LocParams a_msgParams, int a_width,
                      int a_height, EIcon a_icon, std::string_view a_validKey, std::string_view a_cancelKey);
    // Closes the pop-up and answers the pending handler.
    void PopupAction(EResponse a_response);
    // After a DisplayPopup with the icon Custom.
    void SetCustomPopupIcon(std::shared_ptr<const Sprite> a_icon);

    void DisplayLoadingPopup(bool a_value, std::string_view a_msgKey = {}, bool a_displayLoadingValue = false,
                             bool a_behindPopup = false);
    void SetLoadingValue(std::string a_text);

    void DisplayNetworkError(bool a_value);
    void PlaySoundFx(std::string_view a_name);

    // Runs once, and may set the next one: OnPopupResponse = {*this, &Shop::OnAnswer};
    Callback<EResponse> OnPopupResponse;

    Ref<Canvas> popupCanvas;
    Ref<Node> popupContainer;
    Ref<AnchoredRect> popupTrsf;
    Ref<AnchoredRect> messageContainerTrsf;
    Ref<LocalizedText> title;
    Ref<AnchoredRect> titleRibbon;
    Ref<LocalizedText> message;
    Ref<Image> icon;
    std::shared_ptr<const Sprite> netErrorIcon;
    Ref<Node> buttons;
    Ref<AnchoredRect> validButtonTrsf;
    Ref<LocalizedText> validButtonText;
    Ref<AnchoredRect> cancelButtonTrsf;
    Ref<LocalizedText> cancelButtonText;

    Ref<Node> loadingPopupContainer;
    Ref<LocalizedText> loadingText;
    Ref<Text> loadingValueText;
    Ref<Node> networkErrorContainer;

private:
    void LayOutButtons(std::string_view a_validKey, std::string_view a_cancelKey);
    void FitHeight(int a_height);
};

} // namespace cb
