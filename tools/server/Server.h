// The development server: version check, content host, REST, notifier and game server, on one thread.
#pragma once

#include "tools/server/control/Control.h"
#include "tools/server/http/HttpServer.h"

namespace cb::server {

struct ServerOptions {
    uint16_t port = 0;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder; // as the packer leaves it
    bool hasControl = false;
};

class Server {
public:
    explicit Server(const ServerOptions& a_options);

    HttpServer& Http() { return m_http; }

private:
    Reply OnRequest(const Request& a_request);
    HttpResponse Serve(const Router::Match& a_match, const Request& a_request);
    // Runs a handler as one change to the books, and turns what it gives or throws into a response.
    HttpResponse Respond(const std::function<Value()>& a_handler);
    void OnSocket(const Request& a_request, const std::shared_ptr<Socket>& a_socket);
    void OnPresenceChanged(const std::string& a_guid);
    void Tick();

    Services m_services;
    Router m_router;
    std::optional<Control> m_control;
    HttpServer m_http;
};

} // namespace cb::server
