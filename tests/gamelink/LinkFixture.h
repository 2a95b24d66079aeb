// The client's link and one gate of the server, over real UDP, with a relay between them that sees every datagram.
#pragma once

#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "tools/server/game/Gate.h"

#include <enet/protocol.h>
#include <gtest/gtest.h>
#include <sodium.h>

namespace cb {

// By the library itself, not by the code under test.
inline std::optional<std::vector<uint8_t>> Open(const std::vector<uint8_t>& a_datagram, const DatagramKey& a_key)
{
    // Eight bytes of sequence number and a 16-byte tag are the least a sealed datagram holds;
    // exactly 24 bytes open to an empty plain text.
    if (a_datagram.size() < 24)
        return std::nullopt;
    // The 12-byte nonce is four zero bytes and then the sequence number, so a change to those
    // eight bytes also fails the tag check.
    uint8_t nonce[12]{};
    std::copy_n(a_datagram.begin(), 8, nonce + 4);
    std::vector<uint8_t> plain(a_datagram.size());
    unsigned long long size = 0;
    if (crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), &size, nullptr, &a_datagram[8], a_datagram.size() - 8,
                                                  nullptr, 0, nonce, a_key.data()) != 0)
        return std::nullopt;
    EXPECT_EQ(size + 24, a_datagram.size());
    plain.resize(size);
    return plain;
}

// Whether a plain ENet datagram ends its connection. Acknowledgements are the only commands that may come before.
inline bool IsFarewell(const std::vector<uint8_t>& a_plain)
{
    if (a_plain.size() < 2)
        return false;
    // ENet's header is two bytes, or four when its top bit says that a sent time follows: a first
    // byte of 0x80 gives 0x8000, hence offset 4.
    size_t offset = ((a_plain[0] << 8) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? 4 : 2;
    // An acknowledgement takes eight bytes, so a disconnect behind one is found at offset 12 when
    // the header takes four.
    for (; offset < a_plain.size(); offset += sizeof(ENetProtocolAcknowledge)) {
        // The upper bits are flags; without the mask a disconnect that asks for an acknowledgement
        // would not match.
        const uint8_t command = a_plain[offset] & ENET_PROTOCOL_COMMAND_MASK;
        if (command != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            return command == ENET_PROTOCOL_COMMAND_DISCONNECT;
    }
    return false;
}

// The gate and the main-thread side of the link advance only when a test calls Step or its parts,
// so either can be held back while the link's network thread runs on.
class Link : public testing::Test {
protected:
    using Datagram = std::vector<uint8_t>;

    static constexpr int64_t kServerTime = 777'000;

    Link()
    {
        packets.SetHandler<stc_AuthSuccess>([this](const stc_AuthSuccess&, PeerId a_peer) {
            servers.GetServerObject(a_peer)->AuthentificationResult(true);
        });
        packets.SetHandler<stc_AuthFailure>([this](const stc_AuthFailure&, PeerId a_peer) {
            servers.GetServerObject(a_peer)->AuthentificationResult(false);
        });
        servers.Enter();
    }

    void Relay()
    {
        const Endpoint server = Endpoint::Resolve(gate->Token().serverAdress, gate->Token().serverPort).value();
        std::array<uint8_t, 4096> buffer;
        Endpoint from;
        while (const auto bytes = relay.Receive(buffer, from)) {
            if (from == server) {
                // Copied before the flip, so fromServer shows what the gate sent and not what the
                // client got.
                Datagram& datagram = fromServer.emplace_back(bytes->begin(), bytes->end());
                // The damage moves about: in a third datagram of 20 bytes it hits byte 3 * 7 % 20
                // = 1.
                if (tamperWithServer)
                    (*bytes)[fromServer.size() * 7 % datagram.size()] ^= 1;
                relay.Send(client, *bytes);
            } else {
                client = from;
                const Datagram& datagram = fromClient.emplace_back(bytes->begin(), bytes->end());
                // A dropped farewell is already in fromClient, so tests can count it. Plain
                // datagrams do not open and pass.
                if (farewellsToDrop > 0) {
                    const auto plain = Open(datagram, gate->Token().ctsKey);
                    if (plain && IsFarewell(*plain)) {
                        --farewellsToDrop;
                        continue;
                    }
                }
                relay.Send(server, *bytes);
            }
        }
    }

    void Step()
    {
        // The client's datagrams go to the gate first, so that its answers can go back in the same
        // step.
        Relay();
        for (server::Gate::Event& event : gate->Poll(kServerTime))
            gateEvents.push_back(std::move(event));
        gate->Flush();
        Relay();
        servers.Manage();
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& a_condition)
    {
        // The condition is looked at before the first step, so one that already holds moves
        // nothing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; !a_condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Step();
        }
        return true;
    }

    [[nodiscard]] bool RunUntil(EConnectionStatus a_status)
    {
        return RunUntil([&] { return servers.GetServerObjectStatus(EServerType::Game) == a_status; });
    }

    bool RequestConnection(const std::string& a_address, uint16_t a_port)
    {
        return servers.RequestConnection(EServerType::Game, a_address, a_port, 3, 0, 5, gate->Token().Keys());
    }

    bool RequestConnection() { return RequestConnection("127.0.0.1", relay.LocalPort()); }

    template <class Message>
    bool Authenticate(const Message& a_message)
    {
        // The record must exist, so connect first. The wait ends when a handler from the
        // constructor stores the result; a refusal returns false, and silence also fails the test.
        const auto record = servers.GetServerObject(EServerType::Game);
        record->RequestAuth(a_message);
        EXPECT_TRUE(RunUntil([&] { return !record->WaitingAuth(); }));
        return record->IsAuth();
    }

    bool Authenticate() { return Authenticate(gate->Token().MakeAuthMessage<cts_AuthWithGameToken>()); }
    bool Join() { return RequestConnection() && RunUntil(EConnectionStatus::Connected) && Authenticate(); }

    // A server in place of the last one, whose goodbye to the client is lost on the way.
    void ReplaceGateUnheard()
    {
        // Emplacing destroys the old gate first, so its goodbye already waits at the relay when
        // the loop empties it, unrecorded.
        gate.emplace(server::ETokenKind::Player);
        std::array<uint8_t, 4096> buffer;
        Endpoint from;
        while (relay.Receive(buffer, from)) {
        }
    }

    std::optional<server::Gate> gate{std::in_place, server::ETokenKind::Player};
    std::vector<server::Gate::Event> gateEvents;
    UdpSocket relay{Endpoint::Resolve("127.0.0.1", 0)};
    Endpoint client;
    std::vector<Datagram> fromClient;
    std::vector<Datagram> fromServer;
    bool tamperWithServer = false;
    int farewellsToDrop = 0; // of the client's sealed datagrams that end its connection
    // Declared before packets, which is built on it and must be destroyed first.
    ServerManager servers;
    PacketManager packets{servers};
};

} // namespace cb
