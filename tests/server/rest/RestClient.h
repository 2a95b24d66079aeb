// A player reduced to the protocol: an account, its requests and its notifier.
#pragma once

#include "engine/base/Json.h"
#include "engine/net/WebSocket.h"
#include "tools/harness/ServerProcess.h"

#include <gmock/gmock.h>

namespace cb::server {

class RestClient {
public:
    // Creates an account, logs in, and arranges it as the JSON says.
    explicit RestClient(const harness::ServerProcess& a_server, std::string_view a_arrangement = "{}");

    // The line is a method and the path after the version, as in "GET user/@me/resources".
    HttpResponse Send(std::string_view a_line, const HttpFields& a_fields = {});
    // The answer of a request that must succeed; plain text comes as a string.
    Value Ask(std::string_view a_line, const HttpFields& a_fields = {});
    // The status and the error word, as in "400 MustWait".
    std::string Refusal(std::string_view a_line, const HttpFields& a_fields = {});

    Value Control(const std::string& a_command, std::string_view a_arguments = "{}") const;
    Value Books() const { return Control("books"); }
    int64_t Count(std::string_view a_figure) const { return Books().At(a_figure).AsInteger(); }

    void GoOnline();
    // The record of the next message of this type. Messages before it are passed over.
    Value Await(std::string_view a_type);

    std::string guid;
    std::string password;
    std::string token;

private:
    const harness::ServerProcess& m_server;
    HttpClient m_http;
    std::unique_ptr<WebSocket> m_notifier;
    std::deque<Value> m_inbox;
};

} // namespace cb::server

namespace cb {

inline void PrintTo(const Value& a_value, std::ostream* a_stream)
{
    *a_stream << WriteJson(a_value);
}

} // namespace cb
