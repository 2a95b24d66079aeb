// Creating an account, logging in, and linking a sign-in.
#include "tools/server/books/NewAccounts.h"
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// Long enough to open the connection right after asking for the address.
constexpr Seconds kNotifierTicketLifetime = 60;

// Only the sandbox's identity tokens are known here: "sandbox.", then the user.
std::string StoreUserOf(const Call& a_call)
{
    constexpr std::string_view kPrefix = "sandbox.";
    const std::string& token = a_call.Field("googleToken");
    // The prefix alone is refused too: "sandbox.u7" gives "u7", but an empty user would look the
    // same as the cleared storeUser of an unlinked account.
    Require(token.starts_with(kPrefix) && token.size() > kPrefix.size(), 403, "InvalidIdentity");
    return token.substr(kPrefix.size());
}

const Account* LinkedAccount(const Call& a_call)
{
    return a_call.services.books.FindAccount(&Account::storeUser, StoreUserOf(a_call));
}

Value Credentials(const Call& a_call, const Account& a_account)
{
    return Value::MakeObject(
        {{"guid", a_account.guid}, {"password", a_call.services.secrets.PasswordOf(a_account.guid)}});
}

Value Version(Call& a_call)
{
    a_call.NumberField("version");
    return {};
}

Value CreateUser(Call& a_call)
{
    Services& services = a_call.services;
    // The new account is opened again as a Player, because the optional hook below works on one.
    // The hook runs before the answer is made.
    Player player = services.PlayerOf(AddAccount(services.books, a_call.rules, services.clock.Now()).guid);
    if (services.arrangeNewAccount)
        services.arrangeNewAccount(player);
    return Credentials(a_call, player.account);
}

Value RetrieveApiToken(Call& a_call)
{
    Services& services = a_call.services;
    // A well-formed token that no account is linked to is not an error here: the login then goes
    // on with guid and password. A malformed one ends in StoreUserOf with 403.
    const Account* linked = a_call.HasField("googleToken") ? LinkedAccount(a_call) : nullptr;
    const Account& account =
        linked ? *linked : Found(services.books.accounts.Find(a_call.Field("guid")), "InvalidPlayer");
    // A linked sign-in stands in for the password, whose field is then not even read.
    Require(linked || services.secrets.IsPasswordOf(account.guid, a_call.Field("password")), 401, "InvalidPassword");

    // Only a client that came by its sign-in needs to be told guid and password; the other has
    // just sent them.
    Value answer = linked ? Credentials(a_call, account) : Value();
    answer.Set("token", services.secrets.IssueToken(account.guid, "api", services.tokenLifetime));
    answer.Set("nickname", account.nickname);
    answer.Set("identifier", account.identifier);
    answer.Set("oldPlayer", false);
    return answer;
}

Value RetrieveUserAccount(Call& a_call)
{
    return Credentials(a_call, Found(LinkedAccount(a_call), "InvalidPlayer"));
}

Value LinkStoreAccount(Call& a_call)
{
    // The earlier link is cleared first, so that a user leads to one account at most. If the
    // earlier account is the caller's own, it is cleared and then set again.
    if (const Account* earlier = LinkedAccount(a_call))
        a_call.services.books.accounts.Edit(earlier->guid)->storeUser.clear();
    a_call.Me().storeUser = StoreUserOf(a_call);
    return {};
}

Value RetrieveNotifierAddress(Call& a_call)
{
    // This token is of another kind than the one for the API and travels as the last part of the
    // address, so it gets a short life.
    const std::string ticket =
        a_call.services.secrets.IssueToken(a_call.Me().guid, "notifier", kNotifierTicketLifetime);
    return Value::MakeObject(
        {{"notifierAddress", fmt::format("ws://127.0.0.1:{}/notifier/{}", a_call.services.port, ticket)}});
}

Value SendBugReport(Call& a_call)
{
    const Value report = Value::MakeObject({{"account", a_call.Me().guid},
                                            {"at", a_call.Caller().now},
                                            {"matchGuid", a_call.Field("matchGuid")},
                                            {"description", a_call.Field("description")}});
    // Each report has a fresh guid as its key, so several from one account stand side by side.
    a_call.services.books.database.Put("bug", NewGuid(), WriteJson(report));
    return {};
}

} // namespace

void AddAccountRoutes(Router& a_router)
{
    // The first three are open because a client has no token until RetrieveApiToken has given it
    // one. The others take the router's default access.
    a_router.Add("Version", "POST /version", Version, EAccess::Open);
    a_router.Add("CreateUser", "POST /v*/user/create", CreateUser, EAccess::Open);
    a_router.Add("RetrieveApiToken", "POST /v*/user/connect", RetrieveApiToken, EAccess::Open);
    a_router.Add("RetrieveUserAccount", "GET /v*/user", RetrieveUserAccount);
    a_router.Add("LinkStoreAccount", "POST /v*/user/@me/storeid", LinkStoreAccount);
    a_router.Add("RetrieveNotifierAddress", "POST /v*/notifier", RetrieveNotifierAddress);
    a_router.Add("SendBugReport", "POST /v*/bugs", SendBugReport);
}

} // namespace cb::server
