/*
 * Runs named test commands against the live services. Execute picks a member function from a
 * table, or passes names that begin with "game." on to the match host. The handlers share a few
 * readers that turn arguments into an account, a request filter or a match order, and these throw
 * before a handler has changed anything. A command without an "account" means the account with the
 * last number. Results come back as a Value, which is empty for the commands that only change
 * something.
 */
#include "tools/server/control/Control.h"

#include "tools/server/control/Arrangement.h"
#include "tools/server/rules/StoryProgress.h"

namespace cb::server {

namespace {

// a_default is a copy that doubles as the result: ReadValue writes over it when the key holds
// something, and otherwise it is returned as it came.
template <class T>
T Argument(const Value& a_arguments, std::string_view a_key, T a_default)
{
    ReadValue(a_arguments[a_key], a_default);
    return a_default;
}

} // namespace

Value Control::Execute(const std::string& a_command, const Value& a_arguments)
{
    // A new command needs an entry here besides its member function, since Execute finds handlers
    // through this table alone.
    static const std::map<std::string, Value (Control::*)(const Value&)> kCommands = {
        {"arrange", &Control::ArrangeAccount},        {"books", &Control::ReadBooks},
        {"deleteAccount", &Control::DeleteAccount},   {"hold", &Control::HoldRewards},
        {"startMatch", &Control::StartMatch},         {"settleMatch", &Control::SettleMatch},
        {"advance", &Control::AdvanceClock},          {"requests", &Control::ListRequests},
        {"forgetRequests", &Control::ForgetRequests}, {"fault", &Control::AddFault},
        {"clearFaults", &Control::ClearFaults},       {"maintenance", &Control::PlanMaintenance},
        {"revokeTokens", &Control::RevokeTokens},     {"configure", &Control::Configure},
        {"touchGamedata", &Control::TouchGamedata},   {"notify", &Control::Notify},
        {"dropNotifier", &Control::DropNotifier},     {"watchMatch", &Control::WatchMatch},
    };
    if (a_command.starts_with("game.")) {
        // No account is not an error here: the host gets an empty guid, so that a command such as
        // "game.configure", which concerns no match, works before anyone has signed up. The host
        // strips the prefix itself.
        const Account* account = FindAccount(a_arguments);
        return m_services.matches.Host().Control(a_command, account ? account->guid : "", a_arguments);
    }
    if (!kCommands.contains(a_command))
        throw DataError("there is no command \"" + a_command + "\"");
    return (this->*kCommands.at(a_command))(a_arguments);
}

const Account* Control::FindAccount(const Value& a_arguments) const
{
    const Books& books = m_services.books;
    const Value& wanted = a_arguments["account"];
    if (wanted.IsString()) {
        // A text is tried as a guid first, so a nickname that equals another account's guid loses
        // to it.
        const Account* byGuid = books.accounts.Find(wanted.AsString());
        return byGuid ? byGuid : books.FindAccount(&Account::nickname, wanted.AsString());
    }
    // A missing "account" falls back to the last number given out. Numbers of 0 or less find
    // nothing and yield null.
    const int number = Argument(a_arguments, "account", books.LastAccountNumber());
    return number > 0 ? books.FindAccount(&Account::number, number) : nullptr;
}

Player Control::PlayerOf(const Value& a_arguments)
{
    return m_services.PlayerOf(Found(FindAccount(a_arguments), "there is no such account").guid);
}

RequestFilter Control::FilterOf(const Value& a_arguments) const
{
    const RequestFilter filter{Argument<std::string>(a_arguments, "operation", {}),
                               Argument<std::string>(a_arguments, "path", {})};
    // A misspelt operation would otherwise make a filter that silently fits no request. The path
    // has no such check.
    if (!filter.operation.empty() && !m_router.Has(filter.operation))
        throw DataError("there is no operation \"" + filter.operation + "\"");
    return filter;
}

MatchOrder Control::OrderOf(const Value& a_arguments) const
{
    // Match and step are pointers into the rules, so an order must not outlive them.
    MatchOrder order{&GetIn(m_services.rules.matches, a_arguments.At("match").AsString())};
    order.isRanked = !order.match->league.empty();
    for (const RegionRules& region : m_services.rules.regions) {
        for (const StepRules& step : region.steps) {
            // The search does not stop at a hit, so when several steps name the same match, the
            // last one in rule order is taken.
            if (step.type.value == order.match->name)
                order.step = &step;
        }
    }
    return order;
}

Value Control::ArrangeAccount(const Value& a_arguments)
{
    Value wishes = a_arguments;
    // Arrange would take "account" for a field of the account itself, so it must not be among the
    // wishes.
    wishes.Remove("account");
    // "new" asks for accounts yet to come. Without the key, the wishes wait for new accounts only
    // while there is no account at all; otherwise they go to the latest one at once.
    const bool isForNewAccounts =
        a_arguments.Has("account") ? a_arguments["account"] == Value("new") : !FindAccount(a_arguments);
    if (isForNewAccounts) {
        // The capture copies the previous hook before the assignment replaces it, so repeated
        // commands form a chain. Older wishes run first and newer ones can override them. The
        // wishes are copied too, as the hook outlives this call; it also holds this Control, which
        // must still exist when an account is created.
        m_services.arrangeNewAccount = [this, wishes, earlier = m_services.arrangeNewAccount](Player& a_player) {
            if (earlier)
                earlier(a_player);
            Arrange(m_services, a_player, wishes);
        };
    } else {
        Player player = PlayerOf(a_arguments);
        Arrange(m_services, player, wishes);
    }
    return {};
}

Value Control::ReadBooks(const Value& a_arguments)
{
    const Player player = PlayerOf(a_arguments);
    const Account& account = player.account;
    const Group* group = m_services.groups.Of(account.guid);
    const Clan* clan = m_services.books.clans.Find(account.clan);

    Value books = ToValue(account);
    books.Set("level", player.Level());
    books.Set("stars", StoryProgress(player.rules, account).TotalStars());
    books.Set("tickets", account.timeline.tickets);
    books.Set("leaguePoints", account.leagues.at(player.rules.leagues.at(0).guid).points);
    books.Set("online", m_services.notifier.IsOnline(account.guid));
    // The two notifier counters take no guid: they are totals over all accounts, unlike the values
    // around them.
    books.Set("pongs", m_services.notifier.PongCount());
    books.Set("closedByClients", m_services.notifier.ClosedByClients());
    books.Set("waiting", m_services.matchmaker.IsWaiting(account.guid));
    books.Set("confirmed", m_services.matchmaker.HasConfirmed(account.guid));
    books.Set("playing", m_services.matches.Host().FindMatchOf(account.guid).has_value());
    books.Set("group", group ? Value::MakeObject(group->Describe()) : Value());
    books.Set("clan", clan ? ToValue(*clan) : Value());
    return books;
}

Value Control::DeleteAccount(const Value& a_arguments)
{
    // A copy, because the guid is still needed while the account it came from is being removed.
    const std::string guid = PlayerOf(a_arguments).account.guid;
    m_services.notifier.Disconnect(guid);
    m_services.books.accounts.Remove(guid);
    return {};
}

Value Control::HoldRewards(const Value& a_arguments)
{
    Player player = PlayerOf(a_arguments);
    PendingRewards held{Argument<std::string>(a_arguments, "origin", "redeemedCode")};
    for (const auto& [type, data] : a_arguments.At("rewards").AsObject()) {
        // "league" is short for the first league of the rules: with the guid "g1" it becomes
        // "league_g1". Data that is a text is passed as it is, anything else as JSON.
        held.rewards.push_back({type == "league" ? "league_" + player.rules.leagues.at(0).guid : type,
                                data.IsString() ? data.AsString() : WriteJson(data)});
    }
    // A trial on a copy, so that a mistake fails this command and not the client's claim.
    Account copy = player.account;
    Player(player.rules, copy, player.now).Grant(held.rewards, held.origin);

    m_services.Hold(player.account, std::move(held));
    return {};
}

Value Control::StartMatch(const Value& a_arguments)
{
    // Each team has one person: one team without "against", two with it. Both accounts are checked
    // for being online before Start, so a refusal leaves no match behind.
    Lineup lineup{{OnlineGuidOf(a_arguments["account"])}};
    if (const Value& opponent = a_arguments["against"]; !opponent.IsNull())
        lineup.push_back({OnlineGuidOf(opponent)});
    const MatchId match = m_services.matches.Start(OrderOf(a_arguments), lineup);
    for (const auto& team : lineup)
        m_services.matches.Summon(match, team.front(), NewGuid());
    return {};
}

Value Control::WatchMatch(const Value& a_arguments)
{
    m_services.matches.SummonSpectator(OnlineGuidOf(a_arguments["account"]), OnlineGuidOf(a_arguments.At("player")));
    return {};
}

std::string Control::OnlineGuidOf(const Value& a_account)
{
    const std::string guid =
        PlayerOf(a_account.IsNull() ? Value() : Value::MakeObject({{"account", a_account}})).account.guid;
    Require(m_services.notifier.IsOnline(guid), 409, "the account is not online yet");
    return guid;
}

Value Control::SettleMatch(const Value& a_arguments)
{
    const MatchOrder order = OrderOf(a_arguments);
    // Without a score, the one of the last tier is used. The outcome is then derived from the
    // stars that the score earns, so score and outcome cannot contradict each other.
    const int score = Argument(a_arguments, "score", order.match->tiers.back().score);
    const bool hasWon = m_services.rules.StarsFor(*order.match, score) > 0;
    m_services.matches.Settle(order, {.guid = PlayerOf(a_arguments).account.guid,
                                      .outcome = hasWon ? EOutcome::Win : EOutcome::Defeat,
                                      .score = score,
                                      .duration = Argument(a_arguments, "duration", 120'000)});
    return {};
}

Value Control::AdvanceClock(const Value& a_arguments)
{
    m_services.clock.Advance(a_arguments.At("seconds").AsReal());
    return {};
}

Value Control::ListRequests(const Value& a_arguments)
{
    const Value::Items requests = traffic.Recorded(FilterOf(a_arguments));
    return Value::MakeObject({{"count", requests.size()},
                              {"last", requests.empty() ? Value() : requests.back()},
                              {"all", Value::MakeArray(requests)}});
}

Value Control::ForgetRequests(const Value&)
{
    traffic.Forget();
    return {};
}

Value Control::AddFault(const Value& a_arguments)
{
    // One object serves twice: "operation" and "path" make the filter, and the fault takes its own
    // fields from the same arguments.
    traffic.AddFault(FilterOf(a_arguments), FromValue<Fault>(a_arguments));
    return {};
}

Value Control::ClearFaults(const Value&)
{
    traffic.ClearFaults();
    // A planned maintenance is kept apart from the list of faults, so clearing that list would
    // leave it standing.
    traffic.maintenanceAt.reset();
    return {};
}

Value Control::PlanMaintenance(const Value& a_arguments)
{
    const Seconds wait = Argument<Seconds>(a_arguments, "in", 0);
    traffic.maintenanceAt = m_services.clock.Now() + wait;
    // Clients hear of a maintenance either ahead of time, with the seconds left, or as already
    // begun when the wait is 0 or less.
    if (wait > 0)
        m_services.notifier.Broadcast("MAINTENANCE_IN", {{"seconds", wait}});
    else
        m_services.notifier.Broadcast("MAINTENANCE_STARTED");
    return {};
}

Value Control::RevokeTokens(const Value&)
{
    m_services.secrets.RevokeTokens();
    return {};
}

Value Control::Configure(const Value& a_arguments)
{
    ReadValue(a_arguments["tokenLifetime"], m_services.tokenLifetime);
    ReadValue(a_arguments["botWait"], m_services.matchmaker.botWait);
    return {};
}

Value Control::TouchGamedata(const Value& a_arguments)
{
    const std::string& kind = a_arguments.At("kind").AsString();
    // One more space changes the text but not its meaning as JSON. Repeated calls keep adding one,
    // so each publishes a text that differs from the last.
    m_services.gamedata.Publish(kind, m_services.gamedata.Documents().at(kind).text + " ");
    return {};
}

Value Control::Notify(const Value& a_arguments)
{
    m_services.notifier.Send(PlayerOf(a_arguments).account.guid, a_arguments.At("type").AsString(),
                             a_arguments["data"].AsObject());
    return {};
}

Value Control::DropNotifier(const Value& a_arguments)
{
    m_services.notifier.Disconnect(PlayerOf(a_arguments).account.guid);
    return {};
}

} // namespace cb::server
