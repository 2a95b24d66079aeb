/*
 * Turns a token's base64 text into a GameToken and back. Both directions go through TokenFields,
 * so reading and writing share one field order and one address width. Parse turns a WireError into
 * a log line and an empty result, while ToText lets it reach the caller.
 */
#include "gamelink/GameToken.h"

#include "engine/base/Log.h"
#include "gamelink/protocol/WireReader.h"

#include <arpa/inet.h>
#include <sodium.h>

namespace cb {
namespace {

using AddressBytes = std::array<uint8_t, 16>;

int FamilyOf(const GameToken& a_token)
{
    // Every version but 4 counts as IPv6 here; TokenFields is what rejects values other than 4 and
    // 6.
    return a_token.ipVersion == 4 ? AF_INET : AF_INET6;
}

void TokenFields(auto& a_wire, auto& a_token, AddressBytes& a_address)
{
    a_wire(a_token.protocolId, a_token.versionInfo, a_token.creationTimestamp, a_token.expirationTimestamp,
           a_token.nonce, a_token.ipVersion);
    // When parsing, ipVersion has been read just above, so it can decide whether 4 or 16 address
    // bytes follow.
    if (a_token.ipVersion == 4)
        a_wire(a_address[0], a_address[1], a_address[2], a_address[3]);
    else if (a_token.ipVersion == 6)
        a_wire(a_address);
    else
        throw WireError("ParseGameToken failed: No IP found !");
    a_wire(a_token.serverPort, a_token.ctsKey, a_token.stcKey, a_token.ptData);
}

std::vector<uint8_t> DecodeBase64(std::string_view a_text)
{
    std::vector<uint8_t> bytes(a_text.size() + 1);
    size_t size = 0;
    // Blanks and line breaks are skipped; with no end pointer passed, sodium fails on text it
    // cannot consume to its end.
    if (a_text.empty() || sodium_base642bin(bytes.data(), bytes.size(), a_text.data(), a_text.size(), " \t\r\n", &size,
                                            nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        throw WireError("ParseGameToken failed: not base64 !");
    bytes.resize(size);
    return bytes;
}

} // namespace

std::optional<GameToken> GameToken::Parse(std::string_view a_text)
{
    try {
        const std::vector<uint8_t> bytes = DecodeBase64(a_text);
        if (bytes.size() != kSize)
            throw WireError("ParseGameToken failed: data.Length wrong size !");

        GameToken token;
        AddressBytes address{};
        WireReader reader(bytes);
        TokenFields(reader, token, address);

        char text[INET6_ADDRSTRLEN];
        token.serverAdress = inet_ntop(FamilyOf(token), address.data(), text, sizeof text);
        return token;
    } catch (const WireError& error) {
        Log(ELogLevel::Error, "ParseGameToken", error.what());
        return std::nullopt;
    }
}

std::string GameToken::ToText() const
{
    AddressBytes address{};
    if (inet_pton(FamilyOf(*this), serverAdress.c_str(), address.data()) != 1)
        throw WireError("A game token needs a numeric address");

    WireWriter writer;
    TokenFields(writer, *this, address);
    std::vector<uint8_t> bytes = writer.Take();
    // Parse accepts exactly kSize bytes, so the rest after the last field is filled with zeros.
    bytes.resize(kSize);

    std::array<char, sodium_base64_ENCODED_LEN(kSize, sodium_base64_VARIANT_ORIGINAL)> text;
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
}

} // namespace cb
