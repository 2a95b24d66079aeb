/*
 * Sends requests from a real HttpClient to an EchoServer in the same process and checks what comes
 * back. The default echo spells out method, path, content type and form fields in its body, so one
 * string shows how a request was encoded. Other tests pass a lambda that fixes the status, the
 * delay or a broken reply. SendAndWait hands over the finished exchange, in which a failure shows
 * as no response together with an error text. The Url tests need no server.
 */
#include "engine/net/Url.h"
#include "tests/net/EchoServer.h"
#include "tools/harness/ServerProcess.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using namespace std::chrono_literals;
using harness::SendAndWait;

TEST(HttpClient, SendsFormsUrlEncodedUntilAValueIsLong)
{
    const EchoServer server;
    HttpClient client;
    const auto send = [&](EHttpMethod a_method, HttpFields a_form) {
        return SendAndWait(client, {a_method, server.Address("http") + "/a", {}, a_form})->Response()->body;
    };
    // Each é takes two bytes in UTF-8, so the loop stops at 512 bytes but 256 characters. The
    // value below has 254 + 3 = 257 of both. It is the one that goes multipart, so the limit
    // counts characters, and 256 still pass.
    std::string accents;
    while (accents.size() < 512)
        accents += "é";
    const std::string tooLong = std::string(254, 'x') + "\r\n&";

    EXPECT_EQ(send(EHttpMethod::Post, {}), "POST /a none");
    EXPECT_EQ(send(EHttpMethod::Delete, {{"a", "1 +&=%"}, {"b", ""}}),
              "DELETE /a application/x-www-form-urlencoded [a=1 +&=%] [b=]");
    EXPECT_EQ(send(EHttpMethod::Put, {{"a", accents}}), "PUT /a application/x-www-form-urlencoded [a=" + accents + "]");
    // One long value moves the whole form to multipart, the short field included. The echo cuts
    // the type at its semicolon, which keeps the boundary out of the comparison.
    EXPECT_EQ(send(EHttpMethod::Put, {{"a", "1"}, {"b", tooLong}}),
              "PUT /a multipart/form-data [a=1] [b=" + tooLong + "]");
}

TEST(HttpClient, HandsBackAnyStatusWithoutFollowingIt)
{
    const EchoServer server([](const server::Request&) { return server::Reply{{302, "moved", {{"Location", "/b"}}}}; });
    HttpClient client;
    const auto exchange = SendAndWait(client, {.url = server.Address("http")});

    ASSERT_TRUE(exchange->Response());
    EXPECT_EQ(exchange->Response()->status, 302);
    EXPECT_EQ(exchange->Response()->statusMessage, "Found");
    EXPECT_EQ(exchange->Response()->Header("location"), "/b");
    // The five bytes are those of "moved"; the status line and the headers are not counted.
    EXPECT_EQ(exchange->BytesReceived(), 5u);
    EXPECT_EQ(exchange->Progress(), 1);
}

TEST(HttpClient, EndsWithoutAnAnswerWhenThereIsNoUsableOne)
{
    const EchoServer server([](const server::Request& a_request) {
        // Paths other than these two get the ten bytes at once, which is one more than "/large"
        // accepts. The minute of "/silent" far exceeds the one second its request puts up with.
        return server::Reply{{200, "0123456789"}, a_request.path == "/silent" ? 60s : 0s, a_request.path == "/broken"};
    });
    const std::string address = server.Address("http");
    const std::vector<HttpRequest> requests = {
        {.url = "http://127.0.0.1:1/"},
        {.url = address + "/broken"},
        {.url = address + "/silent", .silenceTimeout = 1s},
        {.url = address + "/large", .maxResponseBytes = 9},
        {.url = address + "/injected", .headers = {{"Authorization", "a\r\nOther: b"}}},
        {.url = "file:///etc/hostname"},
        // It reaches this machine, but is not one of its loopback addresses.
        {.url = fmt::format("http://0.0.0.0:{}/", server.Port())},
    };
    HttpClient client;
    for (const HttpRequest& request : requests) {
        const auto exchange = SendAndWait(client, request);
        EXPECT_FALSE(exchange->Response()) << request.url;
        EXPECT_NE(exchange->Error(), "") << request.url;
    }
}

TEST(HttpClient, KeepsToItsLimitOfConnections)
{
    const EchoServer server([](const server::Request&) { return server::Reply{{200}, 150ms}; });
    HttpClient client;
    client.SetMaxConnectionsPerHost(2);

    const auto start = std::chrono::steady_clock::now();
    // With the request below there are five for two connections, so they go in rounds of 2, 2 and
    // 1. The last answer cannot come before three delays of 150 ms, or 450 ms.
    for (int sent = 0; sent < 4; ++sent)
        client.Send({.url = server.Address("http")});
    EXPECT_TRUE(SendAndWait(client, {.url = server.Address("http")})->Response());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * 150ms);
}

TEST(HttpClient, EndsItsExchangesWhenItIsDestroyed)
{
    const EchoServer server([](const server::Request&) { return server::Reply{{200}, 60s}; });
    // The client is a temporary and dies at the end of this line, long before the reply is due.
    // The exchange outlives it and must not be left pending.
    const auto exchange = HttpClient().Send({.url = server.Address("http")});
    EXPECT_TRUE(exchange->IsDone());
    EXPECT_FALSE(exchange->Response());
}

TEST(Url, AllowsPlainTrafficToLoopbackOnly)
{
    for (const char* allowed : {"http://127.0.0.1:80", "ws://localhost/a", "http://[::1]:9", "wss://example.org"})
        EXPECT_TRUE(Url::Parse(allowed).value().IsAllowed()) << allowed;
    // The last two only look local: one host merely begins like the loopback address, and the
    // other has it as the user name before the @.
    for (const char* refused : {"http://example.org", "ws://127.0.0.1.example.org", "http://127.0.0.1@example.org/"})
        EXPECT_FALSE(Url::Parse(refused).value().IsAllowed()) << refused;
}

TEST(Url, EscapesAndUnescapes)
{
    EXPECT_EQ(EscapePathPart("@AB 12/x?#é"), "@AB%2012%2Fx%3F%23%C3%A9");
    // Only a percent sign with two hex digits is decoded; "%zz" and the cut-off "%4" stay as they
    // are.
    EXPECT_EQ(Unescape("%41%zz%4"), "A%zz%4");
}

} // namespace
} // namespace cb
