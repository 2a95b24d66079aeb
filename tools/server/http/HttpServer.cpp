/*
 * Runs HTTP and WebSocket connections on one event loop. An accepted connection becomes an
 * HttpSession, which reads a request, asks the handlers for a reply, waits out its delay, writes
 * it and reads again while the connection is kept alive. An upgrade request moves the socket into
 * a SocketSession, which reads and writes side by side. Sessions have no owner: the pending
 * operations hold them through shared pointers, so a session ends when it starts no further
 * operation. The handlers run on the loop, so a slow one holds up everything else.
 */
#include "tools/server/http/HttpServer.h"

#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <list>

namespace cb::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Message = http::request<http::string_body>;

// 64 KiB, or 65536 bytes. A longer message fails the read, which ends the connection as Dropped.
constexpr size_t kMaxSocketMessageBytes = size_t{64} << 10;

Request ToRequest(const Message& a_message)
{
    HttpFields headers;
    for (const auto& header : a_message)
        headers.emplace_back(header.name_string(), header.value());
    return Request::Parse(a_message.method_string(), a_message.target(), std::move(headers), a_message.body());
}

// Lives through the self pointer of its pending read or write and through whatever pointer
// onSocket keeps. At most one read and one write are under way at a time, as the stream demands.
class SocketSession final : public Socket, public std::enable_shared_from_this<SocketSession> {
public:
    explicit SocketSession(Tcp::socket a_socket) : m_stream(std::move(a_socket)) {}

    void Accept(const Message& a_upgrade, const HttpServer::Handlers& a_handlers)
    {
        m_stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_stream.read_message_max(kMaxSocketMessageBytes);
        // The request is copied into the callback because a_upgrade belongs to the HttpSession,
        // which is gone by the time the handshake completes.
        m_stream.async_accept(a_upgrade, [self = shared_from_this(), request = ToRequest(a_upgrade),
                                          &a_handlers](beast::error_code a_error) {
            if (a_error)
                return;
            // Comes before the first read, so the handler can set onReceived and onClosed without
            // missing a message.
            a_handlers.onSocket(request, self);
            self->ReadNext();
        });
    }

    void Send(std::string a_text) override
    {
        if (m_closing)
            return;
        // The front of the queue is the text being written. A size of 1 after the push means that
        // nothing was under way, so writing starts here; otherwise the running write goes on to
        // this text when it completes.
        m_outbox.push_back(std::move(a_text));
        if (m_outbox.size() == 1)
            WriteNext();
    }

    void Close() override
    {
        // The exchange makes a second call do nothing. With texts still queued, the close is left
        // to WriteNext, which reaches it once the queue is empty.
        if (!std::exchange(m_closing, true) && m_outbox.empty())
            WriteNext();
    }

private:
    void ReadNext()
    {
        m_stream.async_read(m_inbox, [this, self = shared_from_this()](beast::error_code a_error, size_t a_size) {
            if (a_error) {
                // Must be worked out before m_closing is set below, since that flag tells our own
                // close from the peer's. Setting it then turns later calls of Send into no-ops.
                const EClosure closure = a_error != websocket::error::closed ? EClosure::Dropped
                                         : m_closing                         ? EClosure::ByUs
                                                                             : EClosure::ByPeer;
                m_closing = true;
                if (onClosed)
                    onClosed(closure);
                return;
            }
            if (onReceived)
                onReceived(beast::buffers_to_string(m_inbox.data()));
            // The read appends to the buffer, so without this the next message would arrive with
            // the old one in front.
            m_inbox.consume(a_size);
            ReadNext();
        });
    }

    void WriteNext()
    {
        const auto self = shared_from_this();
        if (!m_outbox.empty()) {
            // The buffer only points at the text, which therefore stays in the queue until the
            // write is done. A deque keeps its elements in place when Send adds more behind them.
            m_stream.async_write(asio::buffer(m_outbox.front()), [self](beast::error_code a_error, size_t) {
                self->m_outbox.pop_front();
                if (!a_error)
                    self->WriteNext();
            });
        } else if (m_closing) {
            m_stream.async_close(websocket::close_code::normal, [self](beast::error_code) {});
        }
    }

    // The false leaves out support for compressed messages.
    websocket::stream<Tcp::socket, false> m_stream;
    beast::flat_buffer m_inbox;
    std::deque<std::string> m_outbox;
    bool m_closing = false;
};

// Handles one request at a time on its connection. It holds the handlers by reference, so the Loop
// that owns them must outlive it.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket a_socket, const HttpServer::Handlers& a_handlers)
        : m_socket(std::move(a_socket)), m_delay(m_socket.get_executor()), m_handlers(a_handlers)
    {}

    void ReadNext()
    {
        // Clears the last request, whose header fields would otherwise mix with the new ones. The
        // inbox is kept, as it may already hold the start of the next request.
        m_request = {};
        http::async_read(m_socket, m_inbox, m_request, [self = shared_from_this()](beast::error_code a_error, size_t) {
            if (!a_error)
                self->Dispatch();
        });
    }

private:
    void Dispatch()
    {
        if (websocket::is_upgrade(m_request)) {
            // The socket moves out and no new operation is started here, so this session dies when
            // the callback returns.
            std::make_shared<SocketSession>(std::move(m_socket))->Accept(m_request, m_handlers);
            return;
        }

        Reply reply = m_handlers.onRequest(ToRequest(m_request));
        m_response = {};
        m_response.result(static_cast<unsigned>(reply.response.status));
        m_response.keep_alive(m_request.keep_alive());
        for (const auto& [name, value] : reply.response.headers)
            m_response.insert(name, value);
        m_response.body() = std::move(reply.response.body);
        // Counts the body after it has been moved in, so the length matches what is sent.
        m_response.content_length(m_response.body().size());

        m_delay.expires_after(reply.delay);
        m_delay.async_wait([self = shared_from_this(), hangsUp = reply.hangsUp](beast::error_code) {
            if (hangsUp)
                self->HangUp();
            else
                self->Write();
        });
    }

    void Write()
    {
        http::async_write(m_socket, m_response, [self = shared_from_this()](beast::error_code a_error, size_t) {
            // Without keep-alive nothing holds the session any longer, and its end closes the
            // socket.
            if (!a_error && self->m_response.keep_alive())
                self->ReadNext();
        });
    }

    // A client asks again by itself when a kept-alive connection closes in silence, so this breaks off mid-answer.
    void HangUp()
    {
        // Promises two bytes and sends one. The session then ends and closes the socket, so the
        // client sees a broken answer and not an idle connection that closed.
        constexpr std::string_view kBrokenAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{";
        beast::error_code ignored;
        m_socket.write_some(asio::buffer(kBrokenAnswer), ignored);
    }

    Tcp::socket m_socket;
    asio::steady_timer m_delay;
    const HttpServer::Handlers& m_handlers;
    beast::flat_buffer m_inbox;
    Message m_request;
    http::response<http::string_body> m_response;
};

// The callback holds a bare pointer to the repeater, so it must not move once Wait has been
// called. The next wait starts after the work is done: a period of 1000 ms with work of 200 ms
// starts every 1200 ms.
struct Repeater {
    void Wait()
    {
        timer.expires_after(period);
        timer.async_wait([this](beast::error_code a_error) {
            if (a_error)
                return;
            work();
            Wait();
        });
    }

    asio::steady_timer timer;
    std::chrono::milliseconds period;
    std::function<void()> work;
};

} // namespace

// The order of the members matters at destruction. The acceptor, signals and timers go before the
// context they use, and the handlers go last, after the context has dropped the callbacks that
// keep sessions alive.
struct HttpServer::Loop {
    void AcceptNext()
    {
        acceptor.async_accept([this](beast::error_code a_error, Tcp::socket a_socket) {
            if (!a_error) {
                // Small messages leave at once and are not held back to be joined with later ones.
                // A failure to set this is ignored.
                a_socket.set_option(Tcp::no_delay(true), a_error);
                std::make_shared<HttpSession>(std::move(a_socket), handlers)->ReadNext();
            }
            // Accepts again even after an error, so one failed connection does not stop the
            // server. This also keeps the loop from running out of work.
            AcceptNext();
        });
    }

    Handlers handlers;
    asio::io_context context{1};
    Tcp::acceptor acceptor{context};
    asio::signal_set signals{context};
    std::list<Repeater> repeaters;
};

HttpServer::HttpServer(uint16_t a_port, Handlers a_handlers) : m_loop(std::make_unique<Loop>())
{
    m_loop->handlers = std::move(a_handlers);
    try {
        m_loop->acceptor = Tcp::acceptor(m_loop->context, {asio::ip::address_v4::loopback(), a_port});
    } catch (const beast::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", a_port, error.code().message()));
    }
    m_loop->AcceptNext();
}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::Port() const
{
    // Asks the socket and not the constructor's argument, so it gives the real port when 0 was
    // passed.
    return m_loop->acceptor.local_endpoint().port();
}

void HttpServer::Every(std::chrono::milliseconds a_period, std::function<void()> a_work)
{
    // The repeater is put in the list before it starts to wait, as list elements keep their
    // address when others are added.
    m_loop->repeaters.emplace_back(Repeater{asio::steady_timer(m_loop->context), a_period, std::move(a_work)}).Wait();
}

void HttpServer::StopOnSignals()
{
    m_loop->signals.add(SIGINT);
    m_loop->signals.add(SIGTERM);
    m_loop->signals.async_wait([this](beast::error_code, int) { Stop(); });
}

void HttpServer::Run()
{
    m_loop->context.run();
}

void HttpServer::Stop()
{
    // Run returns without waiting for replies or closes still under way; their callbacks stay in
    // the context until it is destroyed.
    m_loop->context.stop();
}

} // namespace cb::server
