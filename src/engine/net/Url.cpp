/*
 * Takes addresses apart with libcurl and converts text to and from percent-escaped form. Parse
 * rejects what is not HTTP or WebSocket and fills in the default port, so that a Url it returns
 * has a host and a port to connect to. Both public escapers share one routine and differ in the
 * signs they keep. Fields are split before they are unescaped, so an escaped "&" or "=" stays
 * inside its name or value.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>
#include <ranges>

namespace cb {

namespace {

std::string Escape(std::string_view a_text, std::string_view a_keptSigns)
{
    std::string escaped;
    for (const char byte : a_text) {
        // Spelled out because std::isalnum depends on the locale and is undefined for a negative
        // char.
        const bool isAlphanumeric =
            (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        // Without the cast a byte above 127 could be formatted as a negative number; 0xE9 has to
        // give "%E9".
        if (isAlphanumeric || a_keptSigns.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

std::string UnescapeField(std::string_view a_text)
{
    std::string text(a_text);
    // This comes before the unescaping, or a real plus would be lost: "a+b%2Bc" gives "a b+c".
    std::ranges::replace(text, '+', ' ');
    return Unescape(text);
}

std::string PartOf(CURLU& a_url, CURLUPart a_part)
{
    char* text = nullptr;
    curl_url_get(&a_url, a_part, &text, 0);
    // libcurl allocates the text, and it is freed after the return value has been copied from it.
    // A part that is absent leaves the pointer null and gives "".
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& a_text)
{
    // The parser that will make the connection, so that both agree on which host an address names.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag admits schemes that this libcurl was not built with, which may include "ws"; the
    // check below narrows them down again.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, a_text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    Url url{PartOf(*parsed, CURLUPART_SCHEME), PartOf(*parsed, CURLUPART_HOST), PartOf(*parsed, CURLUPART_PORT),
            PartOf(*parsed, CURLUPART_PATH)};
    if (url.host.empty() || (!url.UsesTls() && url.scheme != "http" && url.scheme != "ws"))
        return std::nullopt;
    // "[::1]" becomes "::1", the form that IsLoopback compares with.
    if (url.host.starts_with('['))
        url.host = url.host.substr(1, url.host.size() - 2);
    if (url.port.empty())
        url.port = url.UsesTls() ? "443" : "80";
    if (const std::string query = PartOf(*parsed, CURLUPART_QUERY); !query.empty())
        url.target += "?" + query;
    return url;
}

bool Url::IsLoopback() const
{
    in_addr address{};
    // The address arrives in network byte order. Once converted, its top byte is the first number,
    // so all of 127.x.x.x counts and not just 127.0.0.1.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

std::string EscapeQueryValue(std::string_view a_text)
{
    return Escape(a_text, "-._~");
}

std::string EscapePathPart(std::string_view a_text)
{
    return Escape(a_text, "-._~@");
}

std::string Unescape(std::string_view a_text)
{
    std::string text;
    for (size_t at = 0; at < a_text.size(); ++at) {
        if (a_text[at] == '%' && at + 2 < a_text.size()) {
            const char* digits = a_text.data() + at + 1;
            unsigned char byte = 0;
            // The pointer reaches the end only if both characters were digits: "%41" becomes "A",
            // while "%4g" stops after one and is kept as it is.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
                text += static_cast<char>(byte);
                at += 2;
                continue;
            }
        }
        text += a_text[at];
    }
    return text;
}

std::string EncodeFields(const HttpFields& a_fields)
{
    std::string text;
    // Even an empty name and value add "=", so the text is empty only before the first field.
    for (const auto& [name, value] : a_fields)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeQueryValue(name), EscapeQueryValue(value));
    return text;
}

HttpFields DecodeFields(std::string_view a_text)
{
    HttpFields fields;
    for (const auto piece : std::views::split(a_text, '&')) {
        const std::string_view field(piece.begin(), piece.end());
        if (field.empty())
            continue;
        const size_t sign = field.find('=');
        // The first "=" separates: "a=b=c" is "a" with "b=c". Without one, the whole piece is the
        // name and the value is empty.
        fields.emplace_back(UnescapeField(field.substr(0, sign)),
                            sign == std::string_view::npos ? "" : UnescapeField(field.substr(sign + 1)));
    }
    return fields;
}

} // namespace cb
