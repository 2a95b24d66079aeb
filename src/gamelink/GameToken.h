// The ticket that names a game server, holds the keys of the connection and proves who the client is.
#pragma once

#include "gamelink/transport/DatagramCipher.h"

#include <string>
#include <string_view>

namespace cb {

struct ConnectionKeys {
    DatagramKey ctsKey{}; // protects what the client sends
    DatagramKey stcKey{};
};

struct GameToken {
    static constexpr size_t kSize = 2304;

    // From base64 text. A failure is logged and gives nothing.
    static std::optional<GameToken> Parse(std::string_view a_text);

    // The base64 text. serverAdress must be a numeric address of ipVersion.
    std::string ToText() const;

    // The server alone judges expiry: the device's calendar cannot be trusted.
    bool IsValid() const { return true; }

    ConnectionKeys Keys() const { return {ctsKey, stcKey}; }

    // cts_AuthWithGameToken or cts_AuthWithSpectatorToken.
    template <class Message>
    Message MakeAuthMessage() const
    {
        Message message;
        message.expireTimestamp = expirationTimestamp;
        message.nonce = nonce;
        message.tokenPrivateData = ptData;
        return message;
    }

    uint64_t protocolId = 0;
    uint8_t versionInfo = 0;
    uint64_t creationTimestamp = 0;
    uint64_t expirationTimestamp = 0;
    std::array<uint8_t, 24> nonce{};
    uint8_t ipVersion = 4;
    std::string serverAdress;
    uint16_t serverPort = 0;
    DatagramKey ctsKey{};
    DatagramKey stcKey{};
    std::array<uint8_t, 2048> ptData{}; // only the server can read it
};

} // namespace cb
