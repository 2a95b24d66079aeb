// An HTTP and WebSocket server on a thread of the test. It answers with what it was sent, unless told otherwise.
#pragma once

#include "tools/server/http/HttpServer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <mutex>
#include <thread>
#include <vector>

namespace cb {

class EchoServer {
public:
    static constexpr std::chrono::milliseconds kStall{1000};

    explicit EchoServer(std::function<server::Reply(const server::Request&)> a_answer = Echo)
        : m_server(0, {std::move(a_answer), [this](const auto&, const auto& a_socket) { EchoMessages(a_socket); }}),
          m_thread([this] { m_server.Run(); })
    {}
    ~EchoServer()
    {
        m_server.Stop();
        m_thread.join();
    }

    uint16_t Port() const { return m_server.Port(); }
    std::string Address(std::string_view a_scheme) const { return fmt::format("{}://127.0.0.1:{}", a_scheme, Port()); }

    // How the sockets have ended so far, in order.
    std::vector<server::Socket::EClosure> Closures() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_closures;
    }

private:
    static server::Reply Echo(const server::Request& a_request)
    {
        const std::string type = FindHeader(a_request.headers, "Content-Type").value_or("none");
        std::string body = fmt::format("{} {} {}", a_request.method, a_request.path, type.substr(0, type.find(';')));
        for (const auto& [name, value] : a_request.fields)
            body += fmt::format(" [{}={}]", name, value);
        return {{200, body}};
    }

    // "bye" closes the socket, "flood" asks for more than a client accepts, and "stall" keeps the whole server from
    // answering anything for a second.
    void EchoMessages(const std::shared_ptr<server::Socket>& a_socket)
    {
        a_socket->onReceived = [socket = a_socket.get()](const std::string& a_text) {
            if (a_text == "bye")
                socket->Close();
            else if (a_text == "stall")
                std::this_thread::sleep_for(kStall);
            else
                socket->Send(a_text == "flood" ? std::string(size_t{2} << 20, 'x') : a_text);
        };
        a_socket->onClosed = [this](server::Socket::EClosure a_closure) {
            const std::scoped_lock lock(m_mutex);
            m_closures.push_back(a_closure);
        };
    }

    server::HttpServer m_server;
    mutable std::mutex m_mutex;
    std::vector<server::Socket::EClosure> m_closures;
    std::thread m_thread;
};

} // namespace cb
