/*
 * Follows a clan from its founding to its end, with Ada as founder and Bob as the one who joins.
 * The fixture gives each test its own server on which the clan already exists. Requests check who
 * may do what, and events awaited on the notifier check that the other member is told. The steps
 * of a test build on each other, since roles and membership carry over from one request to the
 * next.
 */
#include "tests/server/rest/RestClient.h"

namespace cb::server {
namespace {

HttpFields ClanForm(const char* a_name, const char* a_isPrivate = "0")
{
    return {{"name", a_name},           {"minLevel", "2"},   {"localization", "Europe"},
            {"isPrivate", a_isPrivate}, {"maxPlayer", "50"}, {"blazon", R"({"iconId": 3})"}};
}

class Clans : public testing::Test {
protected:
    const harness::ServerProcess m_server;
    // The order of these members matters: players need the server, founding needs Ada's account
    // and the join form needs the clan's guid. Both players are arranged at level 2, just enough
    // for the clan's minLevel.
    RestClient m_ada{m_server, R"({"thune": 1200, "level": 2})"};
    RestClient m_bob{m_server, R"({"level": 2})"};
    const std::string m_clan = m_ada.Ask("POST clans", ClanForm("Night Owls"))["clanGuid"].AsString();
    const HttpFields m_join = {{"clanGuid", m_clan}};
};

TEST_F(Clans, AreFoundedForAPriceFoundAndJoined)
{
    // Ada was arranged with 1200, so founding cost 1000.
    EXPECT_EQ(m_ada.Count("thune"), 200);
    // Names are compared without regard to case. Bob could not pay either, as the next line shows,
    // but the name is checked first.
    EXPECT_EQ(m_bob.Refusal("POST clans", ClanForm("night owls")), "400 NameTaken");
    EXPECT_EQ(m_bob.Refusal("POST clans", ClanForm("Larks")), "400 NotEnoughCurrency");

    // A value of -1 leaves a numeric filter open. The name matches any part in either case, so OWL
    // finds Night Owls.
    const auto countFound = [&](const char* a_name, const char* a_region, const char* a_members) {
        const HttpFields search = {{"clanCount", "25"},    {"name", a_name},           {"localization", a_region},
                                   {"minLevel", "-1"},     {"memberCount", a_members}, {"firstIndex", "0"},
                                   {"privateStatus", "-1"}};
        return m_bob.Ask("GET clans", search)["clans"].AsArray().size();
    };
    EXPECT_EQ(countFound("OWL", "Europe", "-1"), 1u);
    EXPECT_EQ(countFound("OWL", "Asia", "-1"), 0u);
    EXPECT_EQ(countFound("OWL", "", "2"), 0u);

    // A newly made player is below the clan's level. Bob is not, so the refusal two lines down can
    // come only from the clan being private.
    EXPECT_EQ(RestClient(m_server).Refusal("POST user/@me/clan", m_join), "403 PlayerLevelTooLow");
    m_ada.Ask("PUT clan/@me", ClanForm("", "1"));
    EXPECT_EQ(m_bob.Refusal("POST user/@me/clan", m_join), "403 ClanIsPrivate");
}

TEST_F(Clans, KeepToTheirRolesAndTellTheirMembers)
{
    // Online before Bob joins, so the event has a connection to arrive on.
    m_ada.GoOnline();
    m_bob.Ask("POST user/@me/clan", m_join);
    EXPECT_EQ(m_ada.Await("CLAN_JOIN")["joiningPlayerGuid"], m_bob.guid);
    m_bob.GoOnline();
    m_ada.Await("PLAYER_ONLINE");

    EXPECT_EQ(m_bob.Refusal("PUT clan/@me", ClanForm("")), "403 RoleTooLow");
    EXPECT_EQ(m_bob.Refusal("DELETE user/" + m_ada.guid + "/clan"), "403 RoleTooLow");
    EXPECT_EQ(m_bob.Refusal("PUT user/clan/role/" + m_bob.guid, {{"newClanRole", "10"}}), "403 RoleTooLow");
    EXPECT_EQ(m_ada.Refusal("PUT user/clan/role/" + m_bob.guid, {{"newClanRole", "100"}}), "400 InvalidRole");
    // A leader cannot walk out on other members. At the end of this test Bob, leading a clan of
    // one, may leave, and the clan goes with him.
    EXPECT_EQ(m_ada.Refusal("DELETE user/@me/clan"), "403 PlayerIsLeader");

    // Long text, markup, a placeholder and multi-byte characters must all arrive unchanged, both
    // in the live event and in the history.
    const std::string line = std::string(300, 'a') + " <size=900>{0} é🌵";
    m_bob.Ask("POST clan/chat", {{"message", line}});
    EXPECT_EQ(m_ada.Await("CLAN_CHAT")["content"], line);
    EXPECT_EQ(m_ada.Ask("GET clan/chat")["messages"].AsArray().at(0)["message"], line);

    m_ada.Ask("PUT clan/leader/" + m_bob.guid);
    EXPECT_EQ(m_bob.Await("CLAN_LEADER_UPDATE")["newLeader"], m_bob.guid);
    EXPECT_EQ(m_bob.Ask("GET clan/" + m_clan)["players"].AsArray().at(1)["role"], 10);
    // The same request was refused when Ada tried to keep her place as leader and Bob was a plain
    // member; after the handover it is allowed.
    m_bob.Ask("DELETE user/" + m_ada.guid + "/clan");
    m_ada.Await("CLAN_KICKED");
    EXPECT_EQ(m_ada.Refusal("GET clan/chat"), "404 InvalidClan");

    m_bob.Ask("DELETE user/@me/clan");
    EXPECT_EQ(m_bob.Refusal("GET clan/" + m_clan), "404 InvalidClan");
}

} // namespace
} // namespace cb::server
