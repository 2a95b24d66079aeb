/*
 * Keeps WebSocket connections by name and passes on what they receive. A socket is in the registry
 * while in use and moves to the leaving list when it is closed, until its end has come. One
 * polling task serves both on each frame; it is started on demand and runs out when both are
 * empty. Received text goes to ParseReceivedMessage, which answers pings, logs the two error types
 * and forwards the rest.
 */
#include "online/notifier/WebSocketManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "online/notifier/NotifierMessages.h"

#include <fmt/format.h>

namespace cb {
namespace {

constexpr char kLogTag[] = "WebSocketManager";

struct Envelope {
    std::string type;
    // A string inside the JSON, so a message is parsed in two steps: the envelope gives the type,
    // and the type decides how to read this.
    std::string data; // The JSON text of the type's record.

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

void LogStep(const std::string& a_name, std::string_view a_step)
{
    Logger::Log(fmt::format("WebSocket \"{}\": {}", a_name, a_step), kLogTag);
}

} // namespace

void WebSocketManager::ApplicationPause(bool a_paused)
{
    if (a_paused)
        CloseAllWebSockets();
}

// A socket that has left the registry runs no more handlers, so a late event of an old one cannot close its successor.
void WebSocketManager::OpenWebSocket(const std::string& a_name, const std::string& a_address)
{
    if (FindSocket(a_name)) {
        if (m_webSockets.at(a_name).address == a_address)
            return;
        CloseWebSocket(a_name);
    }

    LogStep(a_name, "Opening...");
    // The handlers copy the name, because they run long after the reference a_name has gone.
    WebSocket::Handlers handlers;
    handlers.opened = [a_name] { LogStep(a_name, "Opened"); };
    handlers.received = [this, a_name](const std::string& a_text) {
        Guarded("WebSocketManager.ParseReceivedMessage", [&] { ParseReceivedMessage(a_name, a_text); });
    };
    handlers.closed = [this, a_name] {
        LogStep(a_name, "Closed");
        CloseWebSocket(a_name);
    };
    handlers.failed = [this, a_name](const std::string&) {
        LogStep(a_name, "Error");
        CloseWebSocket(a_name);
    };
    m_webSockets[a_name] = {
        a_address, std::make_unique<WebSocket>(a_address, Core::Instance().config.caFile, std::move(handlers))};
    EnsurePolling();
}

void WebSocketManager::CloseWebSocket(const std::string& a_name)
{
    // The entry leaves the registry before the socket is closed. The node keeps key and socket
    // alive meanwhile, which matters when a_name refers to the entry's own key, as in
    // CloseAllWebSockets.
    if (auto closing = m_webSockets.extract(a_name)) {
        LogStep(closing.key(), "Closing...");
        TakeLeave(std::move(closing.mapped().socket));
    } else {
        Logger::Log(fmt::format("WebSocket \"{}\" doesn't exists", a_name), kLogTag);
    }
}

void WebSocketManager::CloseAllWebSockets()
{
    while (!m_webSockets.empty())
        CloseWebSocket(m_webSockets.begin()->first);
    // All were asked first, so that the answers come in together.
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    // The deadline is shared: three sockets together get 250 ms, not 750.
    for (const auto& socket : m_leaving)
        socket->AwaitEnd(deadline);
    m_leaving.clear();
}

void WebSocketManager::TakeLeave(std::unique_ptr<WebSocket> a_socket)
{
    a_socket->Close();
    // Kept rather than destroyed, since the call may come from one of the socket's own handlers.
    m_leaving.push_back(std::move(a_socket));
    EnsurePolling();
}

void WebSocketManager::EnsurePolling()
{
    // A running task picks up a new socket by itself; one that ran out has to be started again.
    if (!m_polling.IsRunning())
        m_polling = StartTask(*this, PollSockets());
}

EWebSocketState WebSocketManager::GetWebSocketStatus(const std::string& a_name) const
{
    const WebSocket* socket = FindSocket(a_name);
    return socket ? socket->State() : EWebSocketState::Closed;
}

// Only the type is logged: the records carry game tokens and what players write.
void WebSocketManager::ParseReceivedMessage(const std::string& a_name, const std::string& a_message)
{
    const auto envelope = TryFromJson<Envelope>(a_message);
    if (!envelope)
        return;
    if (envelope->type == "PING") {
        if (WebSocket* socket = FindSocket(a_name))
            socket->Send(ToJson(Envelope{"PONG", ""}));
    } else if (envelope->type == "TOKEN_ERROR" || envelope->type == "SERVER_ERROR") {
        Logger::LogError("WebSocketManager_Callbacks receive message type " + envelope->type, kLogTag);
    } else {
        LogStep(a_name, "OnMessageReceived " + envelope->type);
        HandleNotifierMessage(envelope->type, envelope->data);
    }
}

WebSocket* WebSocketManager::FindSocket(const std::string& a_name) const
{
    const auto found = m_webSockets.find(a_name);
    return found == m_webSockets.end() ? nullptr : found->second.socket.get();
}

Task WebSocketManager::PollSockets()
{
    while (!m_webSockets.empty() || !m_leaving.empty()) {
        co_await NextFrame();
        // The default time point is the clock's epoch, so this asks without waiting. Sockets that
        // haven't ended stay for the next frame.
        std::erase_if(m_leaving, [](const auto& a_socket) { return a_socket->AwaitEnd({}); });
        // By name, because a handler may close any of the sockets.
        for (auto next = m_webSockets.begin(); next != m_webSockets.end();) {
            // The copy outlives the entry. With sockets "a", "b" and "c", if polling "a" closes
            // both "a" and "b", upper_bound("a") still leads on to "c".
            const std::string name = next->first;
            next->second.socket->Poll();
            next = m_webSockets.upper_bound(name);
        }
    }
}

} // namespace cb
