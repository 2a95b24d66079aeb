/*
 * Maps each player's guid to a socket and pushes JSON messages through it. Attach installs the
 * handlers that count pongs and closures and drop the entry; all Send overloads and Broadcast end
 * in the single-player Send. The map holds weak pointers, so it does not keep a socket alive.
 * onPresenceChanged must be set before the first Attach, as calling an empty std::function throws.
 */
#include "tools/server/social/Notifier.h"

#include "engine/base/Json.h"

namespace cb::server {

std::string Notifier::Wrap(std::string_view a_type, const Value::Members& a_record)
{
    Value envelope = Value::MakeObject({{"type", a_type}});
    // The record travels as JSON text inside the envelope, and "data" is left out when there is
    // none.
    if (!a_record.empty())
        envelope.Set("data", WriteJson(Value::MakeObject(a_record)));
    return WriteJson(envelope);
}

void Notifier::Attach(const std::string& a_guid, const std::shared_ptr<Socket>& a_socket)
{
    if (const auto earlier = std::exchange(m_sockets[a_guid], a_socket).lock()) {
        // The new socket already holds the entry, so the old one's handler would erase it and
        // report the player offline.
        earlier->onClosed = nullptr;
        earlier->Close();
    }
    a_socket->onReceived = [this](const std::string& a_text) {
        if (TryParseJson(a_text).value_or(Value())["type"] == Value("PONG"))
            ++m_pongCount;
    };
    a_socket->onClosed = [this, a_guid](Socket::EClosure a_closure) {
        m_closedByClients += a_closure == Socket::EClosure::ByPeer ? 1 : 0;
        // Erased before the callback, so that IsOnline already answers false there.
        m_sockets.erase(a_guid);
        onPresenceChanged(a_guid);
    };
    onPresenceChanged(a_guid);
}

void Notifier::Disconnect(const std::string& a_guid)
{
    if (const auto socket = IsOnline(a_guid) ? m_sockets.at(a_guid).lock() : nullptr)
        socket->Close();
}

void Notifier::Send(const std::string& a_guid, std::string_view a_type, const Value::Members& a_record) const
{
    // An entry can outlast its socket, so lock is tested as well.
    if (const auto socket = IsOnline(a_guid) ? m_sockets.at(a_guid).lock() : nullptr)
        socket->Send(Wrap(a_type, a_record));
}

void Notifier::Send(const std::vector<std::string>& a_guids, std::string_view a_type,
                    const Value::Members& a_record) const
{
    for (const std::string& guid : a_guids)
        Send(guid, a_type, a_record);
}

void Notifier::Broadcast(std::string_view a_type, const Value::Members& a_record) const
{
    for (const std::string& guid : std::views::keys(m_sockets))
        Send(guid, a_type, a_record);
}

} // namespace cb::server
