/*
 * Runs a real server process for each test and speaks to it over HTTP, mostly as the players Ada
 * and Bob. The tests cover sign-in and tokens, what survives a restart, linked identities, the
 * bundle host and the control interface. Refusal returns status and error name as one string, so a
 * single comparison checks both. Control calls change the server's settings, faults or clock
 * between requests, so their place in the sequence matters.
 */
#include "engine/storage/Files.h"
#include "tests/server/rest/RestClient.h"

namespace cb::server {
namespace {

TEST(Accounts, CheckPasswordsAndTokens)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    RestClient bob(server);
    EXPECT_EQ(ada.Refusal("POST user/connect", {{"guid", ada.guid}, {"password", bob.password}}),
              "401 InvalidPassword");
    EXPECT_EQ(ada.Refusal("POST user/connect", {{"guid", "nobody"}, {"password", ""}}), "404 InvalidPlayer");

    const std::string genuine = ada.token;
    const std::string address = ada.Ask("POST notifier")["notifierAddress"].AsString();
    // Tokens issued from here on have already expired. The genuine one was saved before this, and
    // the list below is built after it, so its last entry is such an expired token.
    server.Control("configure", ParseJson(R"({"tokenLifetime": -5})"));
    const std::vector<std::string> forgeries = {
        "",
        bob.token.substr(0, bob.token.rfind('.')) + genuine.substr(genuine.rfind('.')),
        address.substr(address.rfind('/') + 1),
        ada.Ask("POST user/connect", {{"guid", ada.guid}, {"password", ada.password}})["token"].AsString(),
    };
    for (const std::string& forgery : forgeries) {
        ada.token = forgery;
        EXPECT_EQ(ada.Refusal("GET user/@me/resources"), "401 InvalidToken") << forgery;
    }

    server.Control("revokeTokens");
    EXPECT_EQ(bob.Refusal("GET user/@me/resources"), "401 InvalidToken");
}

TEST(Accounts, SurviveARestartWithoutAStoredPassword)
{
    harness::ServerProcess server;
    RestClient ada(server);
    // The quote and bracket would end an SQL string and its statement if the name were pasted into
    // one. It must come back letter for letter after the restart.
    ada.Ask("PUT user/nickname", {{"nickname", "Ada'); --"}});
    ada.Ask("POST user/code/redeem/HOWDY");
    const Value before = ada.Books();

    server.Stop();
    // The password must not stand in plain text in any file of the data folder, yet signing in
    // with it has to work after the restart.
    for (const auto& file : std::filesystem::directory_iterator(server.DataFolder()))
        EXPECT_EQ(ReadFile(file).find(ada.password), std::string::npos) << file;
    server.Start();

    EXPECT_EQ(ada.Ask("POST user/connect", {{"guid", ada.guid}, {"password", ada.password}})["nickname"], "Ada'); --");
    EXPECT_EQ(ada.Books(), before);
}

TEST(Accounts, FollowALinkedSignIn)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    RestClient bob(server);
    const HttpFields identity = {{"googleToken", "sandbox.someone"}};
    EXPECT_EQ(ada.Send("GET user", identity).status, 404);
    EXPECT_EQ(ada.Refusal("POST user/@me/storeid", {{"googleToken", "sandbox."}}), "403 InvalidIdentity");

    ada.Ask("POST user/@me/storeid", identity);
    EXPECT_EQ(bob.Ask("GET user", identity)["password"], ada.password);
    // Linking an identity that already belongs to Ada moves it: the next sign-in with it leads to
    // Bob.
    bob.Ask("POST user/@me/storeid", identity);
    EXPECT_EQ(ada.Ask("POST user/connect", identity)["guid"], bob.guid);
}

TEST(ContentHost, ServesTheBundlesAndNothingElse)
{
    const harness::ServerProcess server;
    HttpClient client;
    const auto status = [&](const std::string& a_name) {
        return harness::SendAndWait(client, {.url = server.Address() + "/AssetBundles/1/Android/" + a_name})
            ->Response()
            ->status;
    };
    EXPECT_EQ(status("Android"), 200);
    EXPECT_EQ(status("graphics/ui"), 200);
    EXPECT_EQ(status("../builtin.bundle"), 404);
    // The same climb out of the folder with dots and slash percent-encoded, so a check on the raw
    // text alone would miss it.
    EXPECT_EQ(status("%2E%2E%2Fbuiltin.bundle"), 404);
}

TEST(ControlInterface, InjectsFaultsAndCountsRequests)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    // Traced through the four requests below: the first fault skips a/b, which gets its ordinary
    // 400, and answers the first howdy with 429. The second fault takes only the path howdy and
    // drops the next request. Both are then used up, so the last howdy succeeds, and all four are
    // counted, the dropped one too.
    ada.Control("fault",
                R"({"operation": "RedeemCode", "skip": 1, "status": 429, "headers": {"x-ratelimit-reset": "2"}})");
    ada.Control("fault", R"({"operation": "RedeemCode", "path": "howdy", "hangUp": true})");

    EXPECT_EQ(ada.Refusal("POST user/code/redeem/a%2Fb"), "400 InvalidCode");
    EXPECT_EQ(ada.Send("POST user/code/redeem/howdy").Header("X-RateLimit-Reset"), "2");
    EXPECT_EQ(ada.Refusal("POST user/code/redeem/howdy"), "0 no answer");
    EXPECT_EQ(ada.Send("POST user/code/redeem/howdy").status, 200);
    EXPECT_EQ(ada.Control("requests", R"({"operation": "RedeemCode"})")["count"], 4);
    // Misspelt names are errors, so a typing mistake cannot leave a test running without its
    // fault.
    EXPECT_THROW(ada.Control("fault", R"({"operation": "Misspelt"})"), std::runtime_error);
    EXPECT_THROW(ada.Control("arrange", R"({"misspelt": 1})"), std::runtime_error);

    ada.GoOnline();
    ada.Control("maintenance", R"({"in": 60})");
    EXPECT_EQ(ada.Await("MAINTENANCE_IN")["seconds"], 60);
    EXPECT_TRUE(ada.Send("GET products").Header("x-maintenance-at"));
    // Moves the server's clock to the announced moment, so maintenance begins without a wait.
    ada.Control("advance", R"({"seconds": 60})");
    EXPECT_EQ(ada.Refusal("GET products"), "503 Maintenance");
}

} // namespace
} // namespace cb::server
