/*
 * Makes changes and refusals known as events, floating messages, sounds and pop-ups, through the
 * managers that Core holds. Message localises a key and hands it to Text, and Refusal adds a sound
 * to that. ErrorPopup and Question only fill in a request for Popup, which sets the panel's
 * response callback and then shows it.
 */
#include "playerdata/Announce.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popups/MessageManager.h"

namespace cb {

void Announce::Event(std::string_view a_name)
{
    Core::Instance().eventManager->FireEvent(a_name);
}

void Announce::Message(std::string_view a_key)
{
    Text(Loc(a_key));
}

void Announce::Text(const std::string& a_text, float a_seconds)
{
    Core::Instance().messageManager->DisplayMessage(a_text, a_seconds);
}

void Announce::Sound(std::string_view a_name)
{
    if (AudioManager* audio = Core::Instance().audioManager)
        audio->PlayFromSoundBank(a_name, EAudioType::sound);
}

void Announce::UiSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

void Announce::Refusal(std::string_view a_key)
{
    Message(a_key);
    UiSound("Error");
}

void Announce::Popup(const PopupRequest& a_request)
{
    PopUpPanel& panel = *Core::Instance().popupPanel;
    // The old callback has to be answered before the next line overwrites it, or its owner would
    // never hear back.
    panel.OnPopupResponse.CallOnce(PopUpPanel::EResponse::None);
    panel.OnPopupResponse = a_request.onResponse;
    panel.DisplayPopup(a_request.titleKey, a_request.messageKey, a_request.messageParams, a_request.width,
                       a_request.height, PopUpPanel::EIcon::None, a_request.validKey, a_request.cancelKey);
}

void Announce::ErrorPopup(std::string_view a_messageKey)
{
    Popup({.titleKey = "KEY_GENERIC_ERROR", .messageKey = a_messageKey});
}

void Announce::Question(std::string_view a_messageKey, int a_width, int a_height,
                        Callback<PopUpPanel::EResponse> a_onResponse)
{
    // Filled by position, so the order of the fields in PopupRequest matters; messageParams stays
    // empty.
    Popup({"KEY_GENERIC_WARNING", a_messageKey, a_width, a_height, "KEY_GENERIC_YES", "KEY_GENERIC_NO",
           std::move(a_onResponse)});
}

void Announce::EndOfWait()
{
    if (PopUpPanel* panel = Core::Instance().popupPanel)
        panel->DisplayLoadingPopup(false);
}

} // namespace cb
