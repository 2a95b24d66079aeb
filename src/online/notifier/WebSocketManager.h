// The open WebSockets by name; in practice the notifier alone, over which the server pushes its news.
#pragma once

#include "core/Manager.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Task.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cb {

// A connection that closes or fails leaves the registry, and so reads as closed to the supervisor.
class WebSocketManager : public Manager {
public:
    static constexpr char kNotifier[] = "notifier";
    static constexpr std::chrono::milliseconds kCloseWait{250};

    void ApplicationPause(bool a_paused) override;
    void Exit() override { CloseAllWebSockets(); }

    // Replaces a connection of that name, unless it has the same address.
    void OpenWebSocket(const std::string& a_name, const std::string& a_address);
    // Says goodbye to the server, which answers while the game goes on.
    void CloseWebSocket(const std::string& a_name);
    // No frame follows a pause or the quit, so this waits for the answers, up to kCloseWait.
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
    // Closes a socket that has left the registry; it runs no more handlers, and goes once the server has answered.
    void TakeLeave(std::unique_ptr<WebSocket> a_socket);
    void EnsurePolling();
    Task PollSockets();

    std::map<std::string, WebSocketObject> m_webSockets;
    std::vector<std::unique_ptr<WebSocket>> m_leaving;
    TaskHandle m_polling;
};

} // namespace cb
