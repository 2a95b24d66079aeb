// Binds the game account to the player's account at the device's games service, and logs in through that one.
#pragma once

#include "core/Manager.h"
#include "core/ManagerViews.h"
#include "engine/base/Signal.h"
#include "engine/scene/Task.h"
#include "engine/services/Identity.h"
#include "playerdata/api/EApiRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace cb {

// Every path of the two routines either sends a request or ends, so that `tryToLink` and `tryToAuth` never stay set.
class AccountManager : public Manager, public IdentityReceiver {
public:
    enum class EStep { Continue, Fail, Cancel, Success };

    bool IsConnected() const;
    // Whether the next API token should be asked for through the games service.
    bool PrefersStoreAccount() const;
    void SignIn(GameSignIn::EMode a_mode);
    void SignOut();

    // Start both with Continue.
    void LinkAccount(EStep a_step);
    void AuthWithAccount(EStep a_step);
    // For this run: the next token falls back to the password once the silent sign-in fails.
    void UnlinkAccount();

    // The credentials are those of the game account that the games service's user owns, and empty when there is none.
    void OnRetrieveAccountResult(bool a_success, const std::string& a_guid, const std::string& a_password);
    void OnLinkAccountResult(bool a_success) { LinkAccount(a_success ? EStep::Success : EStep::Fail); }
    // The games service is the only provider whose tokens the server takes.
    void OnIdTokenResult(const std::optional<std::string>&) override {}

    std::string GetIdToken() const;
    std::string GetUserId() const;
    std::string GetProfilName() const;
    // Null until it has loaded, which OnProfilPictureLoaded then tells.
    std::shared_ptr<const Sprite> LoadProfilPicture();

    bool accountLinked = false;
    bool tryToLink = false;
    bool tryToAuth = false;
    Signal<> OnAccountStatusChanged;
    Signal<> OnProfilPictureLoaded;

private:
    void SignInCallback(bool a_success);
    void SendIdToken(EApiRequest a_kind);
    void AskToReplaceLink();
    void SwitchAccount(const std::string& a_guid, const std::string& a_password);
    Task WaitForProfilPicture();

    TaskHandle m_loadProfilPictureRoutine;
};

} // namespace cb
