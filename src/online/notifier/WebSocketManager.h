// The open WebSockets by name; in practice the notifier alone, over which the server pushes its news.
#pragma once

#include "core/Manager.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Task.h"

#include <map>
#include <memory>
#include <string>

namespace cb {

// A connection that closes or fails leaves the registry, and so reads as closed to the supervisor.
class WebSocketManager : public Manager {
public:
    static constexpr char kNotifier[] = "notifier";

    void ApplicationPause(bool a_paused) override;
    void Exit() override { CloseAllWebSockets(); }

    // Replaces a connection of that name, unless it has the same address.
    void OpenWebSocket(const std::string& a_name, const std::string& a_address);
    // The server is told, and given a moment to answer (WebSocket::kCloseWait).
    void CloseWebSocket(const std::string& a_name);
    void CloseAllWebSockets();
    EWebSocketState GetWebSocketStatus(const std::string& a_name) const;

    // Hands one text to the handler of its type. Whatever is not a known message is dropped.
    void ParseReceivedMessage(const std::string& a_name, const std::string& a_message);

private:
    struct WebSocketObject {
        std::string address; // It holds a ticket: never log it.
        std::unique_ptr<WebSocket> socket;
    };

    WebSocket* FindSocket(const std::string& a_name) const;
    Task PollSockets();

    std::map<std::string, WebSocketObject> m_webSockets;
    TaskHandle m_polling;
};

} // namespace cb
