// The push channel: one WebSocket for each player who is online.
#pragma once

#include "engine/base/Value.h"
#include "tools/server/http/HttpServer.h"

#include <map>

namespace cb::server {

class Notifier {
public:
    // The envelope of a message.
    static std::string Wrap(std::string_view a_type, const Value::Members& a_record = {});

    // Takes the place of the player's earlier socket, if there is one.
    void Attach(const std::string& a_guid, const std::shared_ptr<Socket>& a_socket);
    void Disconnect(const std::string& a_guid);
    bool IsOnline(const std::string& a_guid) const { return m_sockets.contains(a_guid); }

    // A player who is offline misses the message.
    void Send(const std::string& a_guid, std::string_view a_type, const Value::Members& a_record = {}) const;
    void Send(const std::vector<std::string>& a_guids, std::string_view a_type,
              const Value::Members& a_record = {}) const;
    void Broadcast(std::string_view a_type, const Value::Members& a_record = {}) const;

    int PongCount() const { return m_pongCount; }
    // The sockets that their clients closed with a close frame, rather than by dropping the link.
    int ClosedByClients() const { return m_closedByClients; }

    std::function<void(const std::string& a_guid)> onPresenceChanged;

private:
    std::map<std::string, std::weak_ptr<Socket>> m_sockets;
    int m_pongCount = 0;
    int m_closedByClients = 0;
};

} // namespace cb::server
