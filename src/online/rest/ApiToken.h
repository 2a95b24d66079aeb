// The JSON Web Token that authenticates the player to the REST API.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cb {

struct ApiToken {
    // Nothing for a malformed token. Its signature is the server's business.
    static std::optional<ApiToken> Parse(const std::string& a_text);

    bool IsValid() const;

    // The claims that the payload carries.
    void Fields(auto& a_json)
    {
        a_json("nbf", nbf);
        a_json("iat", iat);
        a_json("iss", iss);
        a_json("sub", sub);
        a_json("exp", exp);
    }

    std::string fullTokenData;
    int64_t nbf = 0;
    int64_t iat = 0;
    std::string iss;
    std::string sub;
    int64_t exp = 0;
    // In real time: its stated lifetime, counted from its receipt, since the device's calendar may be wrong.
    double expireAt = 0;
};

} // namespace cb
