/*
 * Runs two routines as small state machines: LinkAccount binds the game account to the games
 * service's user, and AuthWithAccount gets an API token through that service. Each is started with
 * Continue and called again with the outcome, by the sign-in callback or by the answer to a
 * request. tryToLink and tryToAuth tell which one is waiting, and starting one clears the other.
 * The kLinkKey preference outlives the run and decides how the next token is asked for, while
 * accountLinked is held in memory only.
 */
#include "online/account/AccountManager.h"

#include "core/Core.h"
#include "engine/services/DeviceServices.h"
#include "engine/storage/Storage.h"
#include "online/ApiManager.h"
#include "online/answers/GroupState.h"
#include "online/notifier/WebSocketManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

using EResponse = PopUpPanel::EResponse;

constexpr char kLinkKey[] = "LinkWithStoreAccount";
constexpr double kPictureCheckInterval = 0.25; // seconds
constexpr int kQuestionWidth = 700;
constexpr int kQuestionHeight = 400;

GameSignIn& Service()
{
    return *Core::Instance().deviceServices->gameSignIn;
}

} // namespace

bool AccountManager::IsConnected() const
{
    return Service().IsAuthenticated();
}

bool AccountManager::PrefersStoreAccount() const
{
    return Prefs().GetInt(kLinkKey, 0) == 1;
}

void AccountManager::SignIn(GameSignIn::EMode a_mode)
{
    if (!IsConnected())
        Service().Authenticate(a_mode, {*this, &AccountManager::SignInCallback});
}

void AccountManager::SignInCallback(bool a_success)
{
    // A failed sign-in ends a link with a message to the player, but only cancels a login, which
    // then goes on with the stored credentials.
    if (tryToLink)
        LinkAccount(a_success ? EStep::Continue : EStep::Fail);
    if (tryToAuth)
        AuthWithAccount(a_success ? EStep::Continue : EStep::Cancel);
    OnAccountStatusChanged.Emit();
}

void AccountManager::SignOut()
{
    Service().SignOut();
    accountLinked = false;
    OnAccountStatusChanged.Emit();
}

void AccountManager::UnlinkAccount()
{
    // Cleared before SignOut emits its signal, so that listeners see no routine under way and a
    // late sign-in result resumes neither. The stored preference stays as it was.
    tryToLink = false;
    tryToAuth = false;
    SignOut();
}

void AccountManager::LinkAccount(EStep a_step)
{
    // Continue on an account that is already linked starts nothing: it passes both branches and
    // only emits the signal.
    tryToLink = a_step == EStep::Continue && !accountLinked;
    if (tryToLink) {
        tryToAuth = false;
        if (IsConnected())
            SendIdToken(EApiRequest::RetrieveUserAccount);
        else
            SignIn(GameSignIn::EMode::Interactive);
    } else if (a_step != EStep::Continue) {
        // The preference is raised on success and never lowered here; AuthWithAccount does that.
        // Cancel shows no message, since it comes from the player's own answer to a question.
        accountLinked = a_step == EStep::Success;
        if (accountLinked)
            Prefs().SetInt(kLinkKey, 1);
        if (a_step != EStep::Cancel)
            Announce::Message(accountLinked ? "KEY_OPTIONS_LINK_ACCOUNT_SUCCESS" : "KEY_OPTIONS_LINK_ACCOUNT_FAIL");
    }
    OnAccountStatusChanged.Emit();
}

void AccountManager::SendIdToken(EApiRequest a_kind)
{
    // Without a token no request goes out whose answer could end the routine, so it is ended at
    // once.
    if (const std::string token = GetIdToken(); token.empty())
        LinkAccount(EStep::Fail);
    else
        Api().RequestAPI(a_kind, {}, {{"googleToken", token}});
}

void AccountManager::OnRetrieveAccountResult(bool a_success, const std::string& a_guid, const std::string& a_password)
{
    if (!a_success) {
        LinkAccount(EStep::Fail);
    } else if (a_guid.empty() || a_password.empty()) {
        // A look-up that worked but brought no credentials means that this user owns no game
        // account yet, so linking needs no question.
        SendIdToken(EApiRequest::LinkStoreAccount);
    } else if (a_guid == Self().Guid()) {
        // The same account is never a question, even when the server hands out a new password for it.
        Self().SetCredentials(a_guid, a_password);
        LinkAccount(EStep::Success);
    } else {
        // Valid moves to the account found, Cancel keeps the present one and asks whether to
        // replace the link, and any other answer gives up. The credentials are captured by copy,
        // as the parameters may be gone when the player answers.
        const auto onResponse = [this, a_guid, a_password](EResponse a_response) {
            if (a_response == EResponse::Valid)
                SwitchAccount(a_guid, a_password);
            else if (a_response == EResponse::Cancel)
                AskToReplaceLink();
            else
                LinkAccount(EStep::Cancel);
        };
        Announce::Question("KEY_OPTIONS_ALREADY_LINKED", kQuestionWidth, kQuestionHeight, {*this, onResponse});
    }
}

void AccountManager::AskToReplaceLink()
{
    const auto onResponse = [this](EResponse a_response) {
        if (a_response == EResponse::Valid)
            SendIdToken(EApiRequest::LinkStoreAccount);
        else
            LinkAccount(EStep::Cancel);
    };
    Announce::Question("KEY_OPTIONS_LINK_CONFIRMATION", kQuestionWidth, kQuestionHeight, {*this, onResponse});
}

// The supervisor fetches the new token, and with it everything else; the old account's news must stop at once.
void AccountManager::SwitchAccount(const std::string& a_guid, const std::string& a_password)
{
    Core& core = Core::Instance();
    // Stored first, because the login at the end sends them along with the games service's token.
    Self().SetCredentials(a_guid, a_password);
    Prefs().SetInt(kLinkKey, 1);
    core.webSocketManager->CloseWebSocket(WebSocketManager::kNotifier);
    core.chatManager->Clear();
    core.groupManager->ClearInvitations();
    core.tempStorage->matchRankReceived = false;
    ApplyGroupLoss();
    Api().ResetSuccessfullRequestTracker();
    // From here on, requests that need a token wait for the new account's one. The login below
    // also clears tryToLink, which ends the link that led here.
    Api().RevokeApiToken();
    AuthWithAccount(EStep::Continue);
}

void AccountManager::AuthWithAccount(EStep a_step)
{
    if (a_step == EStep::Continue) {
        tryToLink = false;
        tryToAuth = true;
        if (!IsConnected())
            SignIn(GameSignIn::EMode::Silent);
        else if (GetIdToken().empty())
            AuthWithAccount(EStep::Cancel);
        else
            Api().SendApiTokenRequest(GetIdToken());
    } else if (tryToAuth || a_step == EStep::Fail) {
        // Fail gets in here even without tryToAuth, since a login with the password alone can fail
        // too. Success does not: after a Cancel the password request may well succeed, but
        // tryToAuth is false by then and the preference stays at 0.
        if (a_step == EStep::Cancel)
            Api().SendApiTokenRequest();
        tryToAuth = false;
        accountLinked = a_step == EStep::Success;
        Prefs().SetInt(kLinkKey, accountLinked ? 1 : 0);
    }
    OnAccountStatusChanged.Emit();
}

std::string AccountManager::GetIdToken() const
{
    return Service().IdToken();
}

std::string AccountManager::GetUserId() const
{
    return Service().UserId();
}

std::string AccountManager::GetProfilName() const
{
    return Service().UserName();
}

std::shared_ptr<const Sprite> AccountManager::LoadProfilPicture()
{
    auto picture = Service().UserPicture();
    // One polling task serves all callers; asking again while it runs starts no second one.
    if (!picture && !m_loadProfilPictureRoutine.IsRunning())
        m_loadProfilPictureRoutine = StartTask(*this, WaitForProfilPicture());
    return picture;
}

Task AccountManager::WaitForProfilPicture()
{
    while (!Service().UserPicture())
        co_await WaitRealSeconds(kPictureCheckInterval);
    OnProfilPictureLoaded.Emit();
}

} // namespace cb
