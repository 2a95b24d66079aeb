// Addresses: their parts, their escaping, and which of them may be reached without TLS.
#pragma once

#include "engine/net/HttpMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace cb {

struct Url {
    std::string scheme; // "http", "https", "ws" or "wss"
    std::string host;   // an IPv6 address comes without its brackets
    std::string port;   // the scheme's own when the address names none
    std::string target; // path and query

    // Nothing for a malformed address or another scheme.
    static std::optional<Url> Parse(const std::string& a_text);

    bool UsesTls() const { return scheme == "https" || scheme == "wss"; }
    bool IsLoopback() const;
    // Traffic in the clear never leaves this machine.
    bool IsAllowed() const { return UsesTls() || IsLoopback(); }
};

// Percent-escapes everything but letters, digits and "-._~".
std::string EscapeQueryValue(std::string_view a_text);
// The same, except that "@" stays. The result is always a single part of a path.
std::string EscapePathPart(std::string_view a_text);
// Undoes either. A "%" that no two hexadecimal digits follow is kept.
std::string Unescape(std::string_view a_text);

// "name=value&name=value", as in a query or a URL-encoded form.
std::string EncodeFields(const HttpFields& a_fields);
HttpFields DecodeFields(std::string_view a_text);

} // namespace cb
