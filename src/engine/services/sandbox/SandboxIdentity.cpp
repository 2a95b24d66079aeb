/*
 * Plays a games sign-in and a social network for one local user, asking the host for consent and
 * keeping the answers in the preferences. The sign-in works from m_authenticated, which is false
 * at each start until Authenticate succeeds, silently or by prompt. The social network instead
 * reads its login from the preferences on each query, and counts it only after Initialize.
 */
#include "engine/services/sandbox/SandboxIdentity.h"

#include "engine/base/Log.h"
#include "engine/services/sandbox/UniqueId.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

constexpr char kUserIdKey[] = "Sandbox_UserId";
constexpr char kSignedInKey[] = "Sandbox_SignedIn";
constexpr char kSocialLoginKey[] = "Sandbox_SocialLoggedIn";
constexpr char kUserName[] = "Sandbox";

} // namespace

void SandboxSignIn::Authenticate(EMode a_mode, Callback<bool> a_done)
{
    const auto finish = [this, a_done](bool a_agreed) {
        // The state is stored before a_done runs, so the callback can already ask for the user's
        // id. A refusal is stored too: it signs out a user who was signed in, and makes the next
        // silent attempt fail.
        SetAuthenticated(a_agreed);
        a_done(a_agreed);
    };
    if (a_mode == EMode::Silent)
        finish(Prefs().GetInt(kSignedInKey) == 1);
    else
        m_host->Ask(SandboxHost::EPrompt::SignIn, kUserName, {*this, finish});
}

void SandboxSignIn::SignOut()
{
    SetAuthenticated(false);
}

void SandboxSignIn::SetAuthenticated(bool a_authenticated)
{
    m_authenticated = a_authenticated;
    Prefs().SetInt(kSignedInKey, a_authenticated ? 1 : 0);
    // The id is made at the first sign-in and survives SignOut, so the same user comes back later.
    if (a_authenticated && !Prefs().HasKey(kUserIdKey))
        Prefs().SetString(kUserIdKey, MakeUniqueId());
}

std::string SandboxSignIn::IdToken() const
{
    return m_authenticated ? "sandbox." + UserId() : "";
}

std::string SandboxSignIn::UserId() const
{
    return m_authenticated ? Prefs().GetString(kUserIdKey) : "";
}

std::string SandboxSignIn::UserName() const
{
    return m_authenticated ? kUserName : "";
}

std::shared_ptr<const Sprite> SandboxSignIn::UserPicture() const
{
    return m_authenticated ? m_host->UserPicture() : nullptr;
}

void SandboxSocialNetwork::Initialize(Callback<> a_ready)
{
    m_initialized = true;
    a_ready();
}

void SandboxSocialNetwork::ReportAppActivation()
{
    Log(ELogLevel::Info, "SocialNetwork", "The app is active");
}

bool SandboxSocialNetwork::IsLoggedIn() const
{
    // The stored login outlasts a run, but m_initialized does not.
    return m_initialized && Prefs().GetInt(kSocialLoginKey) == 1;
}

void SandboxSocialNetwork::LogIn(const std::vector<std::string>&, Callback<const SocialResult&> a_done)
{
    const auto finish = [a_done](bool a_agreed) {
        // Declining the prompt also ends an earlier login.
        Prefs().SetInt(kSocialLoginKey, a_agreed ? 1 : 0);
        a_done({.cancelled = !a_agreed});
    };
    m_host->Ask(SandboxHost::EPrompt::SocialLogin, kUserName, {*this, finish});
}

void SandboxSocialNetwork::LogOut()
{
    Prefs().DeleteKey(kSocialLoginKey);
}

void SandboxSocialNetwork::Share(const SharedLink& a_link, Callback<const SocialResult&> a_done)
{
    m_host->Ask(SandboxHost::EPrompt::Share, a_link.url,
                {*this, [a_done](bool a_agreed) { a_done({.cancelled = !a_agreed}); }});
}

} // namespace cb
