// The JSON Web Token that authenticates the player to the REST API.
#pragma once

#include <optional>
#include <string>

namespace cb {

struct ApiToken {
    // Nothing for a malformed token. Its signature is the server's business.
    static std::optional<ApiToken> Parse(const std::string& a_text);

    bool IsValid() const;

    std::string fullTokenData;
    // In real time: its stated lifetime, counted from its receipt, since the device's calendar may be wrong.
    double expireAt = 0;
};

} // namespace cb
