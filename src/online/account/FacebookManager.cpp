/*
 * Passes login, logout and sharing on to the device's social network service and reports the
 * outcomes through signals and named events. Until the service is initialised a login is refused,
 * and sharing needs a logged-in player besides.
 */
#include "online/account/FacebookManager.h"

#include "core/Core.h"
#include "engine/services/DeviceServices.h"
#include "playerdata/Announce.h"

namespace cb {
namespace {

SocialNetwork& Service()
{
    return *Core::Instance().deviceServices->socialNetwork;
}

} // namespace

void FacebookManager::Init()
{
    // The activation is reported once per Init, and only when the service is ready for it.
    if (IsInitialized())
        Service().ReportAppActivation();
    else
        Service().Initialize({*this, [] { Service().ReportAppActivation(); }});
}

bool FacebookManager::IsInitialized() const
{
    return Service().IsInitialized();
}

bool FacebookManager::IsLoggedIn() const
{
    // The order matters: the service is not asked about a login before it is initialised.
    return IsInitialized() && Service().IsLoggedIn();
}

bool FacebookManager::LoginWithReadPermissions(const std::vector<std::string>& a_permissions)
{
    if (!IsInitialized())
        return false;
    Service().LogIn(a_permissions, {*this, &FacebookManager::LoginCallback});
    return true;
}

void FacebookManager::Logout()
{
    if (!IsLoggedIn())
        return;
    Service().LogOut();
    Announce::Event("OnFacebookLogout");
}

bool FacebookManager::ShareLink(const SharedLink& a_link)
{
    if (!IsLoggedIn())
        return false;
    Service().Share(a_link, {*this, &FacebookManager::ShareLinkCallback});
    return true;
}

void FacebookManager::LoginCallback(const SocialResult& a_result)
{
    // Only the signal carries the result; the event after it just says that the login has ended.
    OnLoginCallback.Emit(a_result);
    Announce::Event("OnFacebookLogin");
}

} // namespace cb
