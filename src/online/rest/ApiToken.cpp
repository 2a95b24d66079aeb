/*
 * Reads the JSON payload between the two dots of a web token, and sets the token's end in the
 * engine's real time. Parse logs a reason and returns nothing for a malformed token; IsValid only
 * compares that end with the present.
 */
#include "online/rest/ApiToken.h"

#include "core/Logger.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <sodium.h>

namespace cb {
namespace {

// Empty when the text is not base64. Both alphabets are read, so that a payload written with either decodes; the
// caller pads it to whole groups of four.
std::string Base64urlDecode(std::string_view a_text)
{
    std::string text(a_text);
    std::ranges::replace(text, '_', '/');
    std::ranges::replace(text, '-', '+');
    std::vector<unsigned char> bytes(text.size() + 1);
    size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        Logger::LogError("base64urlDecode failed");
        return {};
    }
    return {bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size)};
}

} // namespace

std::optional<ApiToken> ApiToken::Parse(const std::string& a_text)
{
    if (std::ranges::count(a_text, '.') != 2) {
        Logger::LogError("JWT non standart");
        return std::nullopt;
    }
    const size_t start = a_text.find('.') + 1;
    std::string payload = a_text.substr(start, a_text.rfind('.') - start);
    // Web tokens leave out the base64 padding, which this decoder variant requires: 10 characters
    // get 2 signs, and 12 get none thanks to the outer remainder.
    payload.append((4 - payload.size() % 4) % 4, '=');
    const auto claims = TryFromJson<ApiToken>(Base64urlDecode(payload));
    if (!claims) {
        Logger::LogError("JWT corrupted");
        return std::nullopt;
    }
    ApiToken token = *claims;
    token.fullTokenData = a_text;
    // A token issued at 1000 and expiring at 4600 lasts 3600 seconds from now.
    token.expireAt = Time::RealSeconds() + (static_cast<double>(token.exp) - static_cast<double>(token.iat));
    return token;
}

bool ApiToken::IsValid() const
{
    return Time::RealSeconds() < expireAt;
}

} // namespace cb
