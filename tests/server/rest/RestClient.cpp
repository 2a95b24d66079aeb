/*
 * Acts as one player towards a running server: requests over HTTP, pushed messages over a
 * WebSocket, and test commands through the harness. Ask and Refusal both build on Send and differ
 * in how they treat a failure. Pushed messages queue in m_inbox until Await takes them out, so
 * GoOnline, which creates the notifier, must come before the first Await.
 */
#include "tests/server/rest/RestClient.h"

#include "engine/net/Url.h"
#include "tests/support/Eventually.h"

namespace cb::server {

RestClient::RestClient(const harness::ServerProcess& a_server, std::string_view a_arrangement) : m_server(a_server)
{
    // This request and the next go out with an empty bearer, as the token comes only with the
    // second answer.
    const Value account = Ask("POST user/create");
    guid = account["guid"].AsString();
    password = account["password"].AsString();
    token = Ask("POST user/connect", {{"guid", guid}, {"password", password}})["token"].AsString();
    // Must follow the creation of the account, because Control adds guid to the arguments.
    Control("arrange", a_arrangement);
}

HttpResponse RestClient::Send(std::string_view a_line, const HttpFields& a_fields)
{
    HttpRequest request{.url = fmt::format("{}/v1/{}", m_server.Address(), a_line.substr(a_line.find(' ') + 1)),
                        .headers = {{"Authorization", "Bearer " + token}}};
    // A line that starts with none of these keeps the request's default method.
    for (const EHttpMethod method : {EHttpMethod::Post, EHttpMethod::Put, EHttpMethod::Delete}) {
        if (a_line.starts_with(MethodName(method)))
            request.method = method;
    }
    if (request.method == EHttpMethod::Get)
        request.url += "?" + EncodeFields(a_fields);
    else
        request.form = a_fields;

    const auto exchange = harness::SendAndWait(m_http, std::move(request));
    // Status 0 stands for no response at all, so Refusal then returns "0 no answer".
    return exchange->Response() ? *exchange->Response() : HttpResponse{0, "no answer"};
}

Value RestClient::Ask(std::string_view a_line, const HttpFields& a_fields)
{
    const HttpResponse response = Send(a_line, a_fields);
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("{}: {} {}", a_line, response.status, response.body));
    return TryParseJson(response.body).value_or(response.body);
}

std::string RestClient::Refusal(std::string_view a_line, const HttpFields& a_fields)
{
    const HttpResponse response = Send(a_line, a_fields);
    return fmt::format("{} {}", response.status, response.body);
}

Value RestClient::Control(const std::string& a_command, std::string_view a_arguments) const
{
    Value arguments = ParseJson(a_arguments);
    arguments.Set("account", guid);
    return m_server.Control(a_command, arguments);
}

void RestClient::GoOnline()
{
    // The handler holds this, so the client must not move while the notifier lives.
    const auto keep = [this](const std::string& a_text) { m_inbox.push_back(ParseJson(a_text)); };
    m_notifier = std::make_unique<WebSocket>(Ask("POST notifier")["notifierAddress"].AsString(), "",
                                             WebSocket::Handlers{.received = keep});
    ASSERT_TRUE(Eventually([this] { return Books()["online"].AsBool(); }));
}

Value RestClient::Await(std::string_view a_type)
{
    const bool hasCome = Eventually([&] {
        m_notifier->Poll();
        while (!m_inbox.empty() && m_inbox.front()["type"] != Value(a_type))
            m_inbox.pop_front();
        return !m_inbox.empty();
    });
    if (!hasCome)
        throw std::runtime_error(fmt::format("no {} came", a_type));
    // Copied before pop_front destroys the message it belongs to.
    const Value data = m_inbox.front()["data"];
    m_inbox.pop_front();
    // The record is JSON text inside the message. A message without such text gives an empty
    // Value.
    return data.IsString() ? ParseJson(data.AsString()) : Value();
}

} // namespace cb::server
