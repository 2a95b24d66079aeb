/*
 * Checks that the HTTPS and secure WebSocket clients accept a server only if its certificate comes
 * from a known authority and names the host they asked for. Each test makes a certificate; Fetch
 * and Converse put it on a new TlsFront before the fixture's plain EchoServer and reduce the
 * outcome to a text or a list of events.
 */
#include "engine/storage/Files.h"
#include "tests/net/EchoServer.h"
#include "tests/net/SocketProbe.h"
#include "tests/net/TlsFront.h"
#include "tools/harness/ServerProcess.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::ElementsAre;

class Tls : public testing::Test {
protected:
    Tls() { WriteFileAtomically(m_caFile, m_authority.ToPem()); }
    ~Tls() override { std::filesystem::remove(m_caFile); }

    std::string Fetch(const Certificate& a_served, const std::string& a_caFile)
    {
        // Declared before the client so that it is destroyed after it: the front's destructor
        // waits for the relay, which ends when the client hangs up. Converse keeps the same order.
        const TlsFront front(a_served, m_server.Port());
        HttpClient client(a_caFile);
        const auto exchange =
            harness::SendAndWait(client, {.url = fmt::format("https://localhost:{}/a", front.Port())});
        return exchange->Response() ? exchange->Response()->body : "refused";
    }

    std::vector<std::string> Converse(const Certificate& a_served, const std::string& a_caFile)
    {
        const TlsFront front(a_served, m_server.Port());
        SocketProbe probe(fmt::format("wss://localhost:{}/a", front.Port()), a_caFile);
        const bool hasOpened = probe.Await(1).at(0) == "opened";
        probe.socket.Send("hello");
        // A refused socket reports one event and no more, so waiting for a second would only run
        // out the time.
        return probe.Await(hasOpened ? 2 : 1);
    }

    const EchoServer m_server;
    const Certificate m_authority{"Test authority"};
    // The process id keeps test processes that run side by side from sharing, and removing, one
    // file.
    const std::string m_caFile = fmt::format("{}cardbattle-authority-{}.pem", testing::TempDir(), getpid());
};

TEST_F(Tls, AcceptsTheTrustedAuthority)
{
    const Certificate genuine("localhost", &m_authority);
    EXPECT_EQ(Fetch(genuine, m_caFile), "GET /a none");
    EXPECT_THAT(Converse(genuine, m_caFile), ElementsAre("opened", "hello"));
}

TEST_F(Tls, RefusesAnUnknownAuthority)
{
    const Certificate stranger("Another authority");
    const Certificate forged("localhost", &stranger);
    // The forged certificate has the right host name, so only its issuer can be the reason for the
    // refusal, with or without an authority file.
    for (const std::string& caFile : {m_caFile, std::string()}) {
        EXPECT_EQ(Fetch(forged, caFile), "refused");
        EXPECT_THAT(Converse(forged, caFile), ElementsAre("failed"));
    }
}

TEST_F(Tls, RefusesAnotherHostsCertificate)
{
    // The issuer is the trusted one here, which leaves the name as the only fault.
    const Certificate borrowed("other.example.org", &m_authority);
    EXPECT_EQ(Fetch(borrowed, m_caFile), "refused");
    EXPECT_THAT(Converse(borrowed, m_caFile), ElementsAre("failed"));
}

} // namespace
} // namespace cb
