/*
 * Gives the name of a method as sent, and looks up headers by name.
 */
#include "engine/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace cb {

std::string_view MethodName(EHttpMethod a_method)
{
    switch (a_method) {
    case EHttpMethod::Post:
        return "POST";
    case EHttpMethod::Put:
        return "PUT";
    case EHttpMethod::Delete:
        return "DELETE";
    case EHttpMethod::Get:
        break;
    }
    return "GET";
}

std::optional<std::string> FindHeader(const HttpFields& a_headers, std::string_view a_name)
{
    // std::tolower needs a value that fits an unsigned char; a plain char above 127 may be
    // negative.
    const auto lower = [](unsigned char a_letter) { return std::tolower(a_letter); };
    for (const auto& [name, value] : a_headers) {
        if (std::ranges::equal(name, a_name, {}, lower, lower))
            return value;
    }
    return std::nullopt;
}

} // namespace cb
