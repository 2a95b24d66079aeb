// The ways in which a change of the player's data, or an answer of the server, is made known.
#pragma once

#include "core/popups/PopUpPanel.h"

#include <string>
#include <string_view>

namespace cb {

namespace Announce {

void Event(std::string_view a_name);

// A floating message, by its key or already localised.
void Message(std::string_view a_key);
void Text(const std::string& a_text, float a_seconds = 3);

// An entry of the sound bank.
void Sound(std::string_view a_name);
void UiSound(std::string_view a_name);
// A floating message, with the sound of an error.
void Refusal(std::string_view a_key);

struct PopupRequest {
    std::string_view titleKey;
    std::string_view messageKey;
    int width = 400;
    int height = 300;
    std::string_view validKey;
    std::string_view cancelKey;
    Callback<PopUpPanel::EResponse> onResponse;
    LocParams messageParams;
};

// Whoever waited for the answer to the pop-up that this one replaces is given None.
void Popup(const PopupRequest& a_request);
void ErrorPopup(std::string_view a_messageKey = "KEY_GENERIC_ERROR_OCCURED");
// A warning with the buttons Yes (Valid) and No (Cancel).
void Question(std::string_view a_messageKey, int a_width, int a_height, Callback<PopUpPanel::EResponse> a_onResponse);

// Closes the loading pop-up.
void EndOfWait();

} // namespace Announce

} // namespace cb
