// HTTP and WebSocket on a loopback port, with the event loop on which the whole server runs.
#pragma once

#include "tools/server/http/Request.h"

#include <functional>
#include <memory>

namespace cb::server {

// An accepted WebSocket. It lives for as long as it is connected.
class Socket {
public:
    // How the connection ended.
    enum class EClosure {
        ByPeer,  // The client sent a close frame.
        ByUs,    // Close was called, and the client answered.
        Dropped, // The link broke with no close frame.
    };

    virtual ~Socket() = default;
    virtual void Send(std::string a_text) = 0;
    // Closes once everything sent has left.
    virtual void Close() = 0;

    std::function<void(const std::string& a_text)> onReceived;
    std::function<void(EClosure a_closure)> onClosed;
};

class HttpServer {
public:
    struct Handlers {
        std::function<Reply(const Request&)> onRequest;
        std::function<void(const Request&, const std::shared_ptr<Socket>&)> onSocket;
    };

    // Port 0 takes a free one. Throws when the port cannot be had.
    HttpServer(uint16_t a_port, Handlers a_handlers);
    ~HttpServer();

    uint16_t Port() const;

    void Every(std::chrono::milliseconds a_period, std::function<void()> a_work);
    void StopOnSignals();

    // Serves until Stop, which any thread may call.
    void Run();
    void Stop();

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace cb::server
