// A WebSocket client for text messages. The connection runs on a thread of its own; what happens to it is queued
// until the main thread calls Poll. Certificates and host names are checked, and plain "ws" is refused unless the
// host is this machine.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace cb {

enum class EWebSocketState { Connecting, Open, Closing, Closed, Unknown };

class WebSocket {
public:
    static constexpr size_t kMaxMessageBytes = size_t{1} << 20;

    // Exactly one of closed and failed ends a connection. A handler may close or destroy the socket.
    struct Handlers {
        std::function<void()> opened;
        std::function<void(const std::string& a_text)> received;
        std::function<void()> closed;
        std::function<void(const std::string& a_reason)> failed;
    };

    // Starts connecting. The file holds the certificate authorities to trust; empty means the system's.
    WebSocket(const std::string& a_url, const std::string& a_caFile, Handlers a_handlers);
    // Drops the connection. No handler runs afterwards, so they may capture the socket's owner.
    ~WebSocket();

    // Runs the handlers for what has happened since the last call, in order. Its owner calls it every frame.
    void Poll();

    // The state as of the handlers that have run.
    EWebSocketState State() const;
    // Ignored unless the socket is open.
    void Send(std::string a_text);
    // Says goodbye to the peer, which answers in kind; a close that is not answered ends within the connect time-out.
    void Close();
    // Whether the connection has ended, once it has or the deadline has passed; a past deadline only asks. Unlike
    // State it needs no Poll, so the owner of a socket that it closed can drop it once the peer has answered.
    bool AwaitEnd(std::chrono::steady_clock::time_point a_deadline) const;

private:
    struct Session;
    std::shared_ptr<Session> m_session;
};

} // namespace cb
