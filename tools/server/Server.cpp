/*
 * Connects the HTTP server to the services. A request goes from OnRequest through the router to
 * Serve, and Respond runs its handler inside a transaction on the books and makes a response of
 * the outcome. With control enabled, OnRequest also records traffic and plays the faults that
 * tests arranged. Sockets go to the notifier, and a timer drives matchmaking and matches through
 * the same books.
 */
#include "tools/server/Server.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "tools/server/books/NewAccounts.h"

#include <fmt/chrono.h>

namespace cb::server {

namespace {

constexpr std::chrono::milliseconds kTickPeriod{4};
constexpr std::chrono::seconds kPingPeriod{20};

// An instant of 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDate(Seconds a_instant)
{
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(a_instant));
}

// Only the files found in the folder get a route, so no request can name any other.
void AddBundleRoutes(Router& a_router, const std::filesystem::path& a_folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_folder)) {
        if (!entry.is_regular_file())
            continue;
        // The path is captured by value because it outlives the loop. The file is read at each
        // request, so changed contents are served at once, while a new file gets its route only at
        // the next start.
        const auto send = [file = entry.path()](Call&) { return Value(ReadFile(file)); };
        const std::string name = entry.path().lexically_relative(a_folder);
        a_router.Add(name == kManifestFile ? "Manifest" : "Bundle", "GET /AssetBundles/{}/Android/" + name, send,
                     EAccess::Open);
    }
}

} // namespace

Server::Server(const ServerOptions& a_options)
    : m_services(a_options.contentFolder / kGamedataFolder, a_options.dataFolder),
      m_http(a_options.port, {std::bind_front(&Server::OnRequest, this), std::bind_front(&Server::OnSocket, this)})
{
    // Read back from the HTTP server, as the port in the options may be 0.
    m_services.port = m_http.Port();
    m_services.notifier.onPresenceChanged = std::bind_front(&Server::OnPresenceChanged, this);
    m_services.books.Transact([&] {
        SettleResidents(m_services.books, m_services.rules,
                        ReadGamedata(a_options.contentFolder / kGamedataFolder, "residents"), m_services.clock.Now());
    });
    AddBundleRoutes(m_router, a_options.contentFolder / kBundlesFolder);
    if (a_options.hasControl)
        m_control.emplace(m_services, m_router);

    m_http.Every(kTickPeriod, [this] { Tick(); });
    m_http.Every(kPingPeriod, [this] { m_services.notifier.Broadcast("PING"); });
}

Reply Server::OnRequest(const Request& a_request)
{
    // Handled ahead of the router, so control calls are neither recorded as traffic nor hit by
    // faults or maintenance.
    if (m_control && a_request.method == "POST" && a_request.parts.size() == 2 && a_request.parts[0] == "control")
        return {Respond([&] { return m_control->Execute(a_request.parts[1], ParseJson(a_request.body)); })};

    const Router::Match match = m_router.Find(a_request);
    if (!match.route)
        return {{404, "NotFound"}};
    if (!m_control)
        return {Serve(match, a_request)};

    Traffic& traffic = m_control->traffic;
    traffic.Record(match.route->operation, a_request);
    // Without an arranged fault the default one applies, and its status of 0 lets the request
    // through to Serve below.
    const Fault fault = traffic.TakeFault(match.route->operation, a_request).value_or(Fault());
    // The delay is in seconds: 0.25 becomes 250 ms.
    Reply reply{
        {fault.status, fault.BodyText()}, std::chrono::milliseconds(std::lround(fault.delay * 1000)), fault.hangUp};
    const Seconds now = m_services.clock.Now();
    // Maintenance outranks a fault's response, though its delay and hang-up stay in the reply. The
    // handler runs only in the last case, so a request answered by maintenance or a fault leaves
    // the books as they were.
    if (traffic.maintenanceAt && *traffic.maintenanceAt <= now)
        reply.response = {503, "Maintenance"};
    else if (fault.hangUp)
        reply.response.status = 500;
    else if (fault.status == 0)
        reply.response = Serve(match, a_request);

    HttpFields& headers = reply.response.headers;
    headers.insert(headers.end(), fault.headers.begin(), fault.headers.end());
    // Taken from the services' clock, so clients see the time by which the server judges, not the
    // machine's.
    headers.emplace_back("Date", HttpDate(now));
    if (traffic.maintenanceAt)
        headers.emplace_back("X-Maintenance-At", HttpDate(*traffic.maintenanceAt));
    return reply;
}

HttpResponse Server::Serve(const Router::Match& a_match, const Request& a_request)
{
    // Authentication happens inside Respond, so what it throws becomes a response like a handler's
    // own exceptions.
    return Respond([&] {
        Call call(m_services, a_request, a_match.parameters);
        if (a_match.route->access == EAccess::Token)
            call.Authenticate();
        return a_match.route->handler(call);
    });
}

HttpResponse Server::Respond(const std::function<Value()>& a_handler)
{
    try {
        Value answer;
        m_services.books.Transact([&] { answer = a_handler(); });
        // A text is sent as it is, without JSON quotes or a content type; null gives an empty
        // body.
        if (answer.IsNull() || answer.IsString())
            return {200, answer.IsString() ? answer.AsString() : ""};
        return {200, WriteJson(answer), {{"Content-Type", "application/json"}}};
    } catch (const Refusal& refusal) {
        // A refusal carries its own status, and malformed data gives 400. Only what falls through
        // to the last handler is reported and gives 500.
        return {refusal.status, refusal.what()};
    } catch (const DataError& error) {
        return {400, error.what()};
    } catch (const std::exception& error) {
        ReportCurrentException("Request");
        return {500, error.what()};
    }
}

void Server::OnSocket(const Request& a_request, const std::shared_ptr<Socket>& a_socket)
{
    const bool isNotifier = a_request.parts.size() == 2 && a_request.parts[0] == "notifier";
    // A wrong path and a failed token check both leave guid empty and end in the same error and a
    // closed socket.
    if (const auto guid = isNotifier ? m_services.secrets.CheckToken(a_request.parts[1], "notifier") : std::nullopt) {
        m_services.notifier.Attach(*guid, a_socket);
    } else {
        a_socket->Send(Notifier::Wrap("TOKEN_ERROR"));
        a_socket->Close();
    }
}

void Server::OnPresenceChanged(const std::string& a_guid)
{
    const bool isOnline = m_services.notifier.IsOnline(a_guid);
    // The account may be unknown, in which case no clan is told. The player is left out of the
    // clan's message.
    if (const Account* account = m_services.books.accounts.Find(a_guid))
        m_services.TellClan(account->clan, isOnline ? "PLAYER_ONLINE" : "PLAYER_OFFLINE", {{"playerGuid", a_guid}},
                            a_guid);
    if (isOnline)
        m_services.groups.CatchUp(a_guid);
}

void Server::Tick()
{
    Guarded("Tick", [this] {
        // Both steps share one transaction, as a handler's changes do.
        m_services.books.Transact([this] {
            m_services.matchmaker.Update();
            m_services.matches.Host().Poll();
        });
    });
}

} // namespace cb::server
