/*
 * Shows the settings and the state of the accounts, and passes each change on to the manager that
 * keeps it. OnDisplay fills the widgets from the managers, and the volume, offset and language
 * actions write back to them. Account changes arrive through signals and lead to RefreshAccount,
 * while the Facebook part is also read again at every FixedUpdate. The waiting pop-up is taken
 * down by RefreshAccount for the linked account, and by OnFacebookLogin or a failed start for
 * Facebook. The button for bug reports comes and goes with this panel.
 */
#include "screens/collection/options/OptionsPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Root.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/startup/TermsOfUse.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/players/PlayerManager.h"
#include "online/ApiManager.h"
#include "online/account/AccountManager.h"
#include "online/account/FacebookManager.h"
#include "playerdata/Announce.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/options/BugReportPanel.h"

namespace cb {

namespace {

void DisplayBugReportButton(bool a_value)
{
    // When GetPanel yields no panel, nothing happens and the options work without the button.
    if (auto* panel = Core::Instance().uiManager->GetPanel<BugReportPanel>("BugReportPanel"))
        panel->DisplayBugReportButton(a_value);
}

} // namespace

void OptionsPanel::Describe(Type<OptionsPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("generalVolumeSlider", &OptionsPanel::generalVolumeSlider);
    a_type.Field("musicVolumeSlider", &OptionsPanel::musicVolumeSlider);
    a_type.Field("soundVolumeSlider", &OptionsPanel::soundVolumeSlider);
    a_type.Field("spawnOffsetSlider", &OptionsPanel::spawnOffsetSlider);
    a_type.Field("languageDropdown", &OptionsPanel::languageDropdown);
    a_type.Field("titleAccountText", &OptionsPanel::titleAccountText);
    a_type.Field("loginStatusText", &OptionsPanel::loginStatusText);
    a_type.Field("connectAccountButton", &OptionsPanel::connectAccountButton);
    a_type.Field("disconnectAccountButton", &OptionsPanel::disconnectAccountButton);
    a_type.Field("accountImage", &OptionsPanel::accountImage);
    a_type.Field("textsRtrsf", &OptionsPanel::textsRtrsf);
    a_type.Field("loginButton", &OptionsPanel::loginButton);
    a_type.Field("logoutButton", &OptionsPanel::logoutButton);
    a_type.Field("facebookStatus", &OptionsPanel::facebookStatus);
    a_type.Field("playerIdentifier", &OptionsPanel::playerIdentifier);
    a_type.Action("ClosePopup", &OptionsPanel::ClosePopup);
    a_type.Action("SetGeneralVolume", &OptionsPanel::SetGeneralVolume);
    a_type.Action("SetMusicVolume", &OptionsPanel::SetMusicVolume);
    a_type.Action("SetSoundVolume", &OptionsPanel::SetSoundVolume);
    a_type.Action("SetSpawnOffset", &OptionsPanel::SetSpawnOffset);
    a_type.Action("SetLanguage", &OptionsPanel::SetLanguage);
    a_type.Action("OnAccountButtonClicked", &OptionsPanel::OnAccountButtonClicked);
    a_type.Action("OnFacebookLoginClicked", &OptionsPanel::OnFacebookLoginClicked);
    a_type.Action("OnFacebookLogoutClicked", &OptionsPanel::OnFacebookLogoutClicked);
    a_type.Action("CopyPlayerIdentifierToClipBoard", &OptionsPanel::CopyPlayerIdentifierToClipBoard);
    a_type.Action("DisplayCGU", &OptionsPanel::DisplayCGU);
    a_type.Action("StartTuto", &OptionsPanel::StartTuto);
}

void OptionsPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    const Core& core = Core::Instance();
    titleAccountText->SetKey("KEY_OPTIONS_GOOGLE_ACCOUNT");
    playerIdentifier->SetKey("KEY_GENERIC_PLAYER_ID", {Literal(Self().identifier)});
    // ENotify::No keeps these assignments from coming back through the change actions as if the
    // player had moved a widget, which would save values just read.
    generalVolumeSlider->SetValue(core.audioManager->GetTypeVolume(EAudioType::master), ENotify::No);
    musicVolumeSlider->SetValue(core.audioManager->GetTypeVolume(EAudioType::music), ENotify::No);
    soundVolumeSlider->SetValue(core.audioManager->GetTypeVolume(EAudioType::sound), ENotify::No);
    spawnOffsetSlider->SetValue(core.playerManager->spawnOffset, ENotify::No);
    // The index is the ELanguage value itself, so the dropdown's choices must follow the order of
    // that enum; SetLanguage casts it back.
    languageDropdown->SetValue(static_cast<int>(LocalizationManager::Instance().currentLanguage), ENotify::No);
    RefreshAccount();
    RefreshFacebookUI();
    DisplayBugReportButton(true);
}

void OptionsPanel::OnHide()
{
    UIPanel::OnHide();
    DisplayBugReportButton(false);
}

void OptionsPanel::RegisterEvents()
{
    const Core& core = Core::Instance();
    // Facebook's result comes as a named event, and the account and language changes come as
    // signals, so UnregisterEvents has to release both kinds.
    core.eventManager->RegisterEvent("OnFacebookLogin", *this, &OptionsPanel::OnFacebookLogin);
    core.accountManager->OnAccountStatusChanged.Connect(*this, &OptionsPanel::RefreshAccount);
    core.accountManager->OnProfilPictureLoaded.Connect(*this, &OptionsPanel::OnProfilPicChanged);
    // A language change rebuilds this text because its linked form is put together by
    // RefreshLoginStatus from a name and a translation.
    LocalizationManager::Instance().OnLanguageChange.Connect(*this, &OptionsPanel::RefreshLoginStatus);
}

void OptionsPanel::UnregisterEvents()
{
    const Core& core = Core::Instance();
    core.eventManager->UnregisterAll(*this);
    core.accountManager->OnAccountStatusChanged.Disconnect(*this);
    core.accountManager->OnProfilPictureLoaded.Disconnect(*this);
    LocalizationManager::Instance().OnLanguageChange.Disconnect(*this);
}

// The type must be the one that OnDisplay reads for this slider, or the slider would next show
// another volume than the one it set. The two setters below keep the same rule.
void OptionsPanel::SetGeneralVolume(float a_volume)
{
    Core::Instance().audioManager->SaveVolume(a_volume, EAudioType::master);
}

void OptionsPanel::SetMusicVolume(float a_volume)
{
    Core::Instance().audioManager->SaveVolume(a_volume, EAudioType::music);
}

void OptionsPanel::SetSoundVolume(float a_volume)
{
    Core::Instance().audioManager->SaveVolume(a_volume, EAudioType::sound);
}

void OptionsPanel::SetSpawnOffset(float a_offset)
{
    Core::Instance().playerManager->SetSpawnOffset(a_offset);
}

void OptionsPanel::SetLanguage(int a_dropdownIndex)
{
    LocalizationManager& texts = LocalizationManager::Instance();
    const auto language = static_cast<ELanguage>(a_dropdownIndex);
    if (language == texts.currentLanguage)
        return;
    // The cached table is tried first. An empty one skips LoadLanguage, and one that fails to load
    // for this language ends in the built-in texts as well.
    const std::string table = GamedataLoader::CachedDocument(EApiRequest::RetrieveGamedataLocalization);
    if (table.empty() || !texts.LoadLanguage(table, language))
        texts.LoadBuiltInLanguage(language);
}

void OptionsPanel::OnAccountButtonClicked(bool a_value)
{
    AccountManager& account = *Core::Instance().accountManager;
    if (a_value)
        account.LinkAccount(AccountManager::EStep::Continue);
    else
        account.UnlinkAccount();
}

void OptionsPanel::OnFacebookLoginClicked()
{
    const Core& core = Core::Instance();
    // The wait goes up before the login starts. If the start fails, it is taken down below;
    // otherwise it stays until the OnFacebookLogin event.
    core.popupPanel->DisplayLoadingPopup(true, "KEY_GENERIC_WAITING");
    if (!core.facebookManager->LoginWithReadPermissions({"public_profile"})) {
        Announce::EndOfWait();
        Announce::Text("Facebook: Login Error !");
    }
}

void OptionsPanel::OnFacebookLogoutClicked()
{
    Core::Instance().facebookManager->Logout();
    Announce::Text("Facebook: Logged out !");
    // Shows the change at once instead of at the next FixedUpdate.
    RefreshFacebookUI();
}

void OptionsPanel::CopyPlayerIdentifierToClipBoard()
{
    constexpr float kMessageSeconds = 2;
    Platform::SetClipboard(Self().identifier);
    Announce::Text(Loc("KEY_GENERIC_PLAYER_ID_COPY"), kMessageSeconds);
}

void OptionsPanel::DisplayCGU()
{
    Core::Instance().root->termOfUse->Display(true, true, true);
}

void OptionsPanel::StartTuto()
{
    Api().RequestAPI(EApiRequest::PlayTutorial);
}

void OptionsPanel::RefreshAccount()
{
    constexpr float kInsetAlone = 10;
    constexpr float kInsetBesidePicture = 110;
    const Core& core = Core::Instance();
    const AccountManager& account = *core.accountManager;
    const bool isLinked = account.accountLinked;
    // A linked account never counts as busy, even if tryToLink or tryToAuth is still set, so the
    // wait does not stay up after success.
    const bool isBusy = !isLinked && (account.tryToLink || account.tryToAuth);
    // Called with false as well, which takes down the pop-up of an earlier, busy refresh.
    core.popupPanel->DisplayLoadingPopup(isBusy, "KEY_OPTIONS_LINKING_GOOGLE_ACCOUNT");

    RefreshLoginStatus();
    // The sprite is set before accountImage is shown below, and no picture is loaded for an
    // unlinked account.
    if (isLinked)
        OnProfilPicChanged();
    // Only the left edge moves: the texts start at 110 to leave room for the picture, or at 10
    // without it. The y is written back as it was.
    textsRtrsf->SetOffsetMin({isLinked ? kInsetBesidePicture : kInsetAlone, textsRtrsf->OffsetMin().y});
    accountImage->SetActive(isLinked);
    disconnectAccountButton->SetActive(isLinked);
    connectAccountButton->SetActive(!isLinked);
}

void OptionsPanel::RefreshLoginStatus()
{
    const AccountManager& account = *Core::Instance().accountManager;
    // With the name Player1, the text is "Player1", a space and the translation of
    // KEY_OPTIONS_LOGGED_IN.
    if (account.accountLinked)
        loginStatusText->SetText(Format("{0} {1}", Literal(account.GetProfilName()), Loc("KEY_OPTIONS_LOGGED_IN")));
    else
        loginStatusText->SetKey("KEY_OPTIONS_LOGGED_OUT");
}

void OptionsPanel::OnProfilPicChanged()
{
    accountImage->sprite = Core::Instance().accountManager->LoadProfilPicture();
}

// Asks the manager for the state each time and only sets widgets from it, so it can be repeated
// freely, as FixedUpdate does.
void OptionsPanel::RefreshFacebookUI()
{
    const bool isLoggedIn = Core::Instance().facebookManager->IsLoggedIn();
    loginButton->SetActive(!isLoggedIn);
    logoutButton->SetActive(isLoggedIn);
    facebookStatus->SetKey(isLoggedIn ? "KEY_OPTIONS_LOGGED_IN" : "KEY_OPTIONS_LOGGED_OUT");
}

// Runs for success and failure alike, so the wait ends first and IsLoggedIn then tells which
// message to show.
void OptionsPanel::OnFacebookLogin()
{
    Announce::EndOfWait();
    RefreshFacebookUI();
    Announce::Text(Core::Instance().facebookManager->IsLoggedIn() ? "Facebook: Login success !"
                                                                  : "Facebook: Login error !");
}

} // namespace cb
