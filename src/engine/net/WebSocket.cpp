/*
 * Runs a WebSocket on its own thread and hands its events to the main thread through a locked
 * queue. Session::Run checks the address and builds a connection, whose handlers lead from name
 * lookup through connecting, TLS if needed and the upgrade to a reading loop. Calls in the other
 * direction are posted to that loop, so the connection's own fields are used by one thread and
 * need no lock. Poll runs the user's handlers and advances the public state, which therefore lags
 * behind the connection. Releasing the last reference to the session stops the loop and joins the
 * thread.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/Url.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace cb {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kSilenceTimeout{60};
// The connection stops reading while this many messages wait for the main thread.
constexpr size_t kMaxQueuedEvents = 256;
constexpr std::chrono::milliseconds kFullQueuePause{20};

// The text is the message for Received and the reason for Failed.
struct Event {
    enum class EKind { Opened, Received, Closed, Failed };
    EKind kind;
    std::string text;
};

class EventQueue {
public:
    void Push(Event a_event)
    {
        const std::scoped_lock lock(m_mutex);
        // Kept apart from the events, so that WaitForEnd still knows of the end after TakeAll has
        // emptied the queue.
        m_hasEnded = m_hasEnded || a_event.kind == Event::EKind::Closed || a_event.kind == Event::EKind::Failed;
        m_events.push_back(std::move(a_event));
        m_pushed.notify_all();
    }

    // False when the connection is still going at the deadline.
    bool WaitForEnd(std::chrono::steady_clock::time_point a_deadline)
    {
        std::unique_lock lock(m_mutex);
        return m_pushed.wait_until(lock, a_deadline, [this] { return m_hasEnded; });
    }

    std::deque<Event> TakeAll()
    {
        const std::scoped_lock lock(m_mutex);
        // The events leave the queue in one go, so the handlers run without the lock and cannot
        // hold up the connection's thread.
        return std::exchange(m_events, {});
    }

    // Push does not enforce the limit. Reading asks here first, while the end of a connection is
    // queued even when the queue is full.
    bool IsFull()
    {
        const std::scoped_lock lock(m_mutex);
        return m_events.size() >= kMaxQueuedEvents;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_pushed;
    std::deque<Event> m_events;
    bool m_hasEnded = false;
};

// What the main thread asks of a connection, with or without TLS. Both calls run on the connection's thread.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Send(std::string a_text) = 0;
    virtual void Close() = 0;
};

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Transport is a plain or a TLS stream. The handlers hold a bare pointer to this object, so it
// must not be destroyed while the loop runs.
template <typename Transport>
class ConnectionOver final : public Connection {
public:
    ConnectionOver(Url a_url, EventQueue& a_events, asio::io_context& a_loop, auto&... a_tls)
        : m_url(std::move(a_url)), m_events(a_events), m_resolver(a_loop), m_pause(a_loop), m_stream(a_loop, a_tls...)
    {
        // This only starts the lookup; its handler waits for loop.run().
        m_resolver.async_resolve(m_url.host, m_url.port,
                                 Then([this](const Tcp::resolver::results_type& a_found) { Connect(a_found); }));
    }

    void Send(std::string a_text) override
    {
        m_outbox.push_back(std::move(a_text));
        // Beast allows one write at a time. A message stays at the front until it is written, so a
        // size of 1 means that no write is under way. With more, the write in progress gets to the
        // new one through WriteNext.
        if (m_outbox.size() == 1)
            WriteNext();
    }

    void Close() override
    {
        m_closing = true;
        // Before the upgrade there is nobody to say goodbye to, so the connection ends at once. If
        // messages are still waiting, WriteNext sends the close after the last of them.
        if (!m_stream.is_open())
            End(asio::error::operation_aborted);
        else if (m_outbox.empty())
            WriteNext();
    }

private:
    // A completion handler that goes on to the next step, or ends the connection on an error.
    auto Then(auto a_step)
    {
        // A step may have succeeded and be waiting in the loop when End runs. The check on m_ended
        // keeps it from going on with a closed socket.
        return [this, a_step](beast::error_code a_error, auto&&... a_results) {
            if (a_error)
                End(a_error);
            else if (!m_ended)
                a_step(a_results...);
        };
    }

    void Connect(const Tcp::resolver::results_type& a_endpoints)
    {
        // Set once for both the connect and the TLS handshake, which share these ten seconds until
        // Upgrade lifts the limit.
        beast::get_lowest_layer(m_stream).expires_after(kConnectTimeout);
        beast::get_lowest_layer(m_stream).async_connect(a_endpoints, Then([this](const auto&...) { Secure(); }));
    }

    void Secure()
    {
        if constexpr (std::is_same_v<Transport, TlsStream>) {
            TlsStream& tls = m_stream.next_layer();
            // Tells the server which host is wanted, so that one serving several can choose the
            // right certificate.
            SSL_set_tlsext_host_name(tls.native_handle(), m_url.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // The peer check covers the chain of authorities; this covers the name. Without it, a
            // valid certificate for a different host would pass.
            tls.set_verify_callback(asio::ssl::host_name_verification(m_url.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade()
    {
        // The WebSocket stream has time-outs of its own, and the one below it would interfere with
        // them.
        beast::get_lowest_layer(m_stream).expires_never();
        // The first limit covers the opening and closing handshakes, the second a silent peer.
        // With true, pings go out in quiet times, so a peer that is idle but alive stays
        // connected.
        m_stream.set_option(websocket::stream_base::timeout{kConnectTimeout, kSilenceTimeout, true});
        m_stream.read_message_max(WebSocket::kMaxMessageBytes);
        // A colon can only come from an IPv6 address here, which needs its brackets back: "::1"
        // and port 80 give "[::1]:80".
        const bool isIpV6 = m_url.host.find(':') != std::string::npos;
        const std::string host = (isIpV6 ? "[" + m_url.host + "]" : m_url.host) + ":" + m_url.port;
        m_stream.async_handshake(host, m_url.target, Then([this] {
                                     m_events.Push({Event::EKind::Opened});
                                     ReadNext();
                                 }));
    }

    void ReadNext()
    {
        // While reading rests, unread bytes pile up in the TCP buffers and slow the sender, so the
        // queue's memory stays bounded. If the connection ends meanwhile, the next tick finds
        // m_ended and stops.
        if (m_events.IsFull()) {
            m_pause.expires_after(kFullQueuePause);
            m_pause.async_wait(Then([this] { ReadNext(); }));
            return;
        }
        m_stream.async_read(m_inbox, Then([this](size_t a_size) {
                                // Binary messages are dropped, but their bytes must be consumed
                                // too, or the next message would be appended to them.
                                if (m_stream.got_text())
                                    m_events.Push({Event::EKind::Received, beast::buffers_to_string(m_inbox.data())});
                                m_inbox.consume(a_size);
                                ReadNext();
                            }));
    }

    void WriteNext()
    {
        if (!m_outbox.empty()) {
            // The buffer merely refers to the text, so the message is popped after the write.
            // Appending to a deque leaves its front where it is, so Send may add more meanwhile.
            m_stream.async_write(asio::buffer(m_outbox.front()), Then([this](size_t) {
                                     m_outbox.pop_front();
                                     WriteNext();
                                 }));
        } else if (m_closing) {
            m_stream.async_close(websocket::close_code::normal, Then([this] { End(websocket::error::closed); }));
        }
    }

    void End(beast::error_code a_cause)
    {
        // Closing makes pending operations fail, and their handlers come back here. The first
        // cause counts, so a single end is queued.
        if (std::exchange(m_ended, true))
            return;
        // Once this side has asked to close, even an error or a time-out counts as closed.
        const bool isOrderly = m_closing || a_cause == websocket::error::closed;
        m_events.Push({isOrderly ? Event::EKind::Closed : Event::EKind::Failed, a_cause.message()});
        m_resolver.cancel();
        beast::get_lowest_layer(m_stream).close();
    }

    Url m_url;
    EventQueue& m_events;
    Tcp::resolver m_resolver;
    asio::steady_timer m_pause;
    websocket::stream<Transport, false> m_stream;
    beast::flat_buffer m_inbox;
    std::deque<std::string> m_outbox;
    bool m_closing = false;
    bool m_ended = false;
};

// Throws if the file cannot be loaded, which Run reports as a failure.
asio::ssl::context MakeTlsContext(const std::string& a_caFile)
{
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    if (a_caFile.empty())
        context.set_default_verify_paths();
    else
        context.load_verify_file(a_caFile);
    return context;
}

} // namespace

struct WebSocket::Session {
    ~Session()
    {
        // The loop would otherwise run as long as the connection lives, and the join would wait
        // for it. A stop that comes before run() also holds: run() then returns at once.
        loop.stop();
        thread.join();
    }

    // The thread's body. Reading the authorities takes a while, so even that happens here.
    void Run(const std::string& a_address, const std::string& a_caFile)
    {
        try {
            const std::optional<Url> url = Url::Parse(a_address);
            // Url::Parse accepts "http" and "https" as well.
            if (!url || !url->scheme.starts_with("ws"))
                throw std::runtime_error("The address is malformed");
            if (!url->IsAllowed())
                throw std::runtime_error("A plain WebSocket is only allowed to this machine");
            if (url->UsesTls()) {
                tls = MakeTlsContext(a_caFile);
                connection = std::make_unique<ConnectionOver<TlsStream>>(*url, events, loop, *tls);
            } else {
                connection = std::make_unique<ConnectionOver<beast::tcp_stream>>(*url, events, loop);
            }
            loop.run();
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the program.
            events.Push({Event::EKind::Failed, error.what()});
        }
    }

    void Deliver(const Event& a_event)
    {
        // Handlers are optional, and calling an empty std::function throws.
        const auto call = [](const auto& a_handler, const auto&... a_arguments) {
            if (a_handler)
                a_handler(a_arguments...);
        };
        switch (a_event.kind) {
        case Event::EKind::Opened:
            // The state changes before the handler runs, so opened may already send. After a Close
            // the state is Closing, and a late Opened must not undo that.
            if (state == EWebSocketState::Connecting) {
                state = EWebSocketState::Open;
                call(handlers.opened);
            }
            break;
        case Event::EKind::Received:
            if (state == EWebSocketState::Open)
                call(handlers.received, a_event.text);
            break;
        case Event::EKind::Closed:
            state = EWebSocketState::Closed;
            call(handlers.closed);
            break;
        case Event::EKind::Failed:
            state = EWebSocketState::Closed;
            call(handlers.failed, a_event.text);
            break;
        }
    }

    // The main thread's.
    Handlers handlers;
    EWebSocketState state = EWebSocketState::Connecting;
    std::deque<Event> undelivered;

    // The connection's.
    EventQueue events;
    // The order matters: the connection is destroyed before the loop and the TLS context that it
    // uses.
    std::optional<asio::ssl::context> tls;
    asio::io_context loop{1};
    std::unique_ptr<Connection> connection;
    std::thread thread;
};

WebSocket::WebSocket(const std::string& a_url, const std::string& a_caFile, Handlers a_handlers)
    : m_session(std::make_shared<Session>())
{
    m_session->handlers = std::move(a_handlers);
    // Started last, when the session is complete. std::thread copies both strings, so the caller's
    // may go away.
    m_session->thread = std::thread(&Session::Run, m_session.get(), a_url, a_caFile);
}

WebSocket::~WebSocket()
{
    // If a handler destroys the socket during Poll, this ends Poll's loop.
    m_session->state = EWebSocketState::Closed;
}

void WebSocket::Poll()
{
    // A handler may destroy this socket, or throw: the session outlives the one, and the other loses no later event.
    const std::shared_ptr<Session> session = m_session;
    std::ranges::move(session->events.TakeAll(), std::back_inserter(session->undelivered));
    while (!session->undelivered.empty() && session->state != EWebSocketState::Closed) {
        // Taken out before delivery, so that a handler that throws does not get the same event
        // again at the next Poll.
        const Event event = std::move(session->undelivered.front());
        session->undelivered.pop_front();
        session->Deliver(event);
    }
}

EWebSocketState WebSocket::State() const
{
    return m_session->state;
}

void WebSocket::Send(std::string a_text)
{
    if (State() != EWebSocketState::Open)
        return;
    // The pointer is bare on purpose: a shared one could make the loop's thread the last owner,
    // which would then have to join itself.
    asio::post(m_session->loop, [session = m_session.get(), text = std::move(a_text)]() mutable {
        session->connection->Send(std::move(text));
    });
}

void WebSocket::Close()
{
    if (State() != EWebSocketState::Connecting && State() != EWebSocketState::Open)
        return;
    m_session->state = EWebSocketState::Closing;
    // The connection may not exist yet, but posted work waits for loop.run(), which Run reaches
    // after creating it.
    asio::post(m_session->loop, [session = m_session.get()] { session->connection->Close(); });
}

bool WebSocket::AwaitEnd(std::chrono::steady_clock::time_point a_deadline) const
{
    return m_session->events.WaitForEnd(a_deadline);
}

} // namespace cb
