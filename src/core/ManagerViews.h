// What the core needs to know of managers in the layers above it. See Core::Find.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cb {

// Implemented by EManager::Player.
class LocalPlayerView {
public:
    virtual ~LocalPlayerView() = default;

    virtual bool IsAdministrator() const = 0;
    // Both are 255 outside a match.
    virtual uint8_t LocalPlayerId() const = 0;
    virtual uint8_t LocalTeamId() const = 0;
};

// Implemented by EManager::Team.
class TeamDirectory {
public:
    virtual ~TeamDirectory() = default;

    virtual std::optional<std::string> FindTeamName(uint8_t a_teamId) const = 0;
};

// Implemented by EManager::Account.
class IdentityReceiver {
public:
    virtual ~IdentityReceiver() = default;

    // The token of a native identity provider, or nothing when it failed.
    virtual void OnIdTokenResult(const std::optional<std::string>& a_token) = 0;
};

} // namespace cb
