// The two outside identities of the player: the device's games service and a social network.
#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class Sprite;

class GameSignIn {
public:
    enum class EMode { Silent, Interactive };

    virtual ~GameSignIn() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(EMode a_mode, Callback<bool> a_done) = 0;
    virtual void SignOut() = 0;

    // Each is empty while nobody is signed in; the picture also until it has loaded.
    virtual std::string IdToken() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::shared_ptr<const Sprite> UserPicture() const = 0;
};

// The outcome of a login or of a share.
struct SocialResult {
    bool cancelled = false;
    std::string error;
};

struct SharedLink {
    std::string url;
    std::string title;
    std::string description;
    std::string imageUrl;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // The callback runs only if the service can be used.
    virtual void Initialize(Callback<> a_ready) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportAppActivation() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& a_permissions, Callback<const SocialResult&> a_done) = 0;
    virtual void LogOut() = 0;
    virtual void Share(const SharedLink& a_link, Callback<const SocialResult&> a_done) = 0;
};

} // namespace cb
