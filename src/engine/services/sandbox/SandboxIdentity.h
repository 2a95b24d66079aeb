// A games service and a social network with one user each, who belongs to the device.
#pragma once

#include "engine/services/sandbox/Sandbox.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class SandboxSignIn final : public Object, public GameSignIn {
public:
    explicit SandboxSignIn(std::shared_ptr<SandboxHost> a_host) : m_host(std::move(a_host)) {}

    bool IsAuthenticated() const override { return m_authenticated; }
    // A silent sign-in works once the player has agreed to one, until they sign out.
    void Authenticate(EMode a_mode, Callback<bool> a_done) override;
    void SignOut() override;
    std::string IdToken() const override;
    std::string UserId() const override;
    std::string UserName() const override;
    std::shared_ptr<const Sprite> UserPicture() const override;

private:
    void SetAuthenticated(bool a_authenticated);

    std::shared_ptr<SandboxHost> m_host;
    bool m_authenticated = false;
};

class SandboxSocialNetwork final : public Object, public SocialNetwork {
public:
    explicit SandboxSocialNetwork(std::shared_ptr<SandboxHost> a_host) : m_host(std::move(a_host)) {}

    void Initialize(Callback<> a_ready) override;
    bool IsInitialized() const override { return m_initialized; }
    void ReportAppActivation() override;
    bool IsLoggedIn() const override;
    void LogIn(const std::vector<std::string>& a_permissions, Callback<const SocialResult&> a_done) override;
    void LogOut() override;
    void Share(const SharedLink& a_link, Callback<const SocialResult&> a_done) override;

private:
    std::shared_ptr<SandboxHost> m_host;
    bool m_initialized = false;
};

} // namespace cb
