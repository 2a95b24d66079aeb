// Login to the social network, and the sharing of links on it.
#pragma once

#include "core/Manager.h"
#include "engine/base/Signal.h"
#include "engine/services/Identity.h"

#include <string>
#include <vector>

namespace cb {

class FacebookManager : public Manager {
public:
    void Init() override;

    bool IsInitialized() const;
    bool IsLoggedIn() const;

    // False when the service cannot be used; otherwise "OnFacebookLogin" follows, whatever the outcome.
    bool LoginWithReadPermissions(const std::vector<std::string>& a_permissions);
    bool LoginWithPublishPermissions(const std::vector<std::string>& a_permissions)
    {
        return LoginWithReadPermissions(a_permissions);
    }
    void Logout();
    // False unless the player is logged in.
    bool ShareLink(const SharedLink& a_link);

    Signal<const SocialResult&> OnLoginCallback;
    Signal<const SocialResult&> OnShareCallback;

private:
    void LoginCallback(const SocialResult& a_result);
    void ShareLinkCallback(const SocialResult& a_result) { OnShareCallback.Emit(a_result); }
};

} // namespace cb
