// The player's settings, and the outside accounts that the game can be tied to.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AnchoredRect;
class Dropdown;
class Image;
class LocalizedText;
class Slider;

// The public actions carry the player's changes to the managers, and the private refreshers bring
// the widgets back in line with what the managers hold.
class OptionsPanel : public UIPanel {
public:
    static void Describe(Type<OptionsPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void ClosePopup() { HideSelf(); }

    void SetGeneralVolume(float a_volume);
    void SetMusicVolume(float a_volume);
    void SetSoundVolume(float a_volume);
    void SetSpawnOffset(float a_offset);
    void SetLanguage(int a_dropdownIndex);

    // True links the account, and false unlinks it.
    void OnAccountButtonClicked(bool a_value);
    void OnFacebookLoginClicked();
    void OnFacebookLogoutClicked();

    void CopyPlayerIdentifierToClipBoard();
    void DisplayCGU();
    void StartTuto();

    Ref<Slider> generalVolumeSlider;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> soundVolumeSlider;
    Ref<Slider> spawnOffsetSlider;
    Ref<Dropdown> languageDropdown; // By ELanguage.
    Ref<LocalizedText> titleAccountText;
    Ref<LocalizedText> loginStatusText;
    Ref<Node> connectAccountButton;
    Ref<Node> disconnectAccountButton;
    Ref<Image> accountImage;
    // Its left edge makes way for accountImage while an account is linked.
    Ref<AnchoredRect> textsRtrsf;
    Ref<Node> loginButton;
    Ref<Node> logoutButton;
    Ref<LocalizedText> facebookStatus;
    Ref<LocalizedText> playerIdentifier;

private:
    // Keeps the Facebook buttons and status right even when the login state changes without an
    // event.
    void FixedUpdate() override { RefreshFacebookUI(); }
    // Also puts up or takes down the waiting pop-up of the linking.
    void RefreshAccount();
    // Separate from RefreshAccount because a language change needs this text alone.
    void RefreshLoginStatus();
    void OnProfilPicChanged();
    void RefreshFacebookUI();
    // Called after a failed login too, and tells the two apart by IsLoggedIn.
    void OnFacebookLogin();
};

} // namespace cb
