// The battle by itself, with no network, played at full speed.
#include "tools/server/battle/Battle.h"

#include "gamelink/protocol/WireReader.h"
#include "tests/server/game/Seats.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace cb::server {
namespace {

const BattleData& Data()
{
    static const BattleData data(GamedataFolder());
    return data;
}

struct Skirmish {
    explicit Skirmish(MatchSetup a_setup, uint32_t a_seed = 1)
        : setup(std::move(a_setup)),
          battle(Data(), setup, Data().GetRules(setup.rules), Data().VisualNames(), a_seed, outbox)
    {
        battle.Tick(now);
        battle.Start();
    }

    void Run(double a_seconds)
    {
        for (const int64_t end = now + std::llround(a_seconds * 1000); now < end && battle.IsRunning();) {
            battle.Tick(now += kTickDuration);
            outbox.letters.clear();
        }
    }

    void Conjure(const std::string& a_card, uint8_t a_team, Vec2 a_position)
    {
        battle.Conjure(Data().GetCard(a_card), a_team, a_position);
    }

    std::optional<EErrorID> Play(const cts_SpawnCard& a_request)
    {
        const auto outcome = battle.Play(0, a_request, [this] { return boostersLeft-- > 0; });
        return std::holds_alternative<EErrorID>(outcome) ? std::optional(std::get<EErrorID>(outcome)) : std::nullopt;
    }

    // The first fighter of that team drawn as the visual, or none.
    const Fighter* Find(uint8_t a_team, std::string_view a_visual) const
    {
        for (const auto& [id, fighter] : battle.Field().All()) {
            if (fighter.side.team == a_team && fighter.type->visual == a_visual && fighter.IsAlive())
                return &fighter;
        }
        return nullptr;
    }

    int HealthOf(uint8_t a_team, ERole a_role) const
    {
        int health = 0;
        for (const auto& [id, fighter] : battle.Field().All())
            health += fighter.side.team == a_team && fighter.role == a_role ? fighter.health : 0;
        return health;
    }

    MatchSetup setup;
    Outbox outbox;
    Battle battle;
    int64_t now = 60'000;
    int boostersLeft = 1;
};

MatchSetup TwoIdlePeople(const std::string& a_map = "Flats")
{
    return MakeSetup({MakeSeat("left", 0), MakeSeat("right", 1)}, "Duel", a_map);
}

cts_SpawnCard Request(uint8_t a_slot, Vec2 a_place, uint8_t a_type = 0)
{
    return {.type = a_type, .cardSlotId = a_slot, .positions = {a_place}, .spawnDestination = a_place};
}

TEST(Battle, EveryShippedCardAgreesWithItsPreview)
{
    for (const char* list : {"cards", "ingameBoosters"}) {
        for (const Value& shipped : ShippedCards().At(list).AsArray()) {
            SCOPED_TRACE(shipped["name"].AsString());
            const CardType& card = Data().GetCard(shipped["name"].AsString());
            EXPECT_EQ(card.count, shipped["spawnCount"].AsInteger());
            EXPECT_NEAR(card.spell ? card.spell->radius : card.fighter->radius, shipped["ghostRadius"].AsFloat(), 0.2);
        }
    }
}

TEST(Battle, ARefusedRequestCostsNothing)
{
    using enum EErrorID;
    constexpr uint8_t deputy = 0, ironback = 1, keg = 5;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Skirmish game(TwoIdlePeople());
    const std::pair<cts_SpawnCard, EErrorID> cases[]{{Request(6, {-4, 0}), InvalidCardID},
                                                     {Request(1, {-4, 0}, 1), InvalidCardID},
                                                     {Request(0, {-4, 0}, 2), InvalidCardID},
                                                     {Request(deputy, {3, 5}), OutsideSpawnZone},
                                                     {Request(deputy, {nan, 0}), OutsideSpawnZone},
                                                     {Request(0, {3, 5}, 1), OutsideSpawnZone},
                                                     {Request(deputy, {-14.5f, 8.5f}), InsideObstacle},
                                                     {Request(deputy, {-8, 5}), InsideObstacle},
                                                     {Request(keg, {40, 0}), OutsideUsageRange},
                                                     {Request(keg, {nan, nan}), OutsideUsageRange}};
    for (const auto& [request, error] : cases)
        EXPECT_EQ(game.Play(request), error) << +request.cardSlotId << " at " << request.spawnDestination.x;
    EXPECT_EQ(game.battle.CommanderOf(0).income, 6);

    EXPECT_EQ(game.Play(Request(deputy, {-4, 0})), std::nullopt);
    EXPECT_EQ(game.Play(Request(deputy, {-4, 0})), CardNotAvailableYet);
    EXPECT_EQ(game.Play(Request(ironback, {-4, 0})), NotEnoughIncome);
    game.Run(2.5);
    EXPECT_EQ(game.Play(Request(ironback, {-4, 0})), std::nullopt);

    EXPECT_EQ(game.Play(Request(0, {-5, 0}, 1)), std::nullopt);
    EXPECT_EQ(game.Play(Request(0, {-5, 0}, 1)), NotEnoughIncome);
    EXPECT_EQ(game.battle.CommanderOf(0).spawnedUnits, 5u);
}

TEST(Battle, FromAnywhereOnAnyMapAUnitFindsTheEnemy)
{
    for (const auto& [name, map] : Data().maps) {
        for (const Vec2 start :
             {Vec2(-14.5f, 0), Vec2(-10, 5), Vec2(-2.5f, 0.5f), Vec2(-6.5f, -8.5f), Vec2(-2.5f, 2.5f)}) {
            Skirmish game(TwoIdlePeople(name));
            const int before = game.HealthOf(1, ERole::Outpost);
            game.Conjure("Ironback", 0, start);
            game.Run(40);
            EXPECT_LT(game.HealthOf(1, ERole::Outpost), before) << name << " from " << start.x << ", " << start.y;
        }
    }
}

TEST(Battle, CardsHaveTheirCounters)
{
    // The two meet between the lanes, out of every building's reach.
    const std::pair<const char*, const char*> winnerAndLoser[]{{"Blaster", "Jackals"},
                                                               {"Scarabs", "Longshot"},
                                                               {"Vulture", "Blaster"},
                                                               {"Deputy", "Vulture"},
                                                               {"Bison", "Scarabs"}};
    for (const auto& [winner, loser] : winnerAndLoser) {
        Skirmish game(TwoIdlePeople());
        game.Conjure(winner, 0, {-2.5f, 3});
        game.Conjure(loser, 1, {2.5f, 3});
        while (game.HealthOf(0, ERole::Troop) > 0 && game.HealthOf(1, ERole::Troop) > 0)
            game.Run(0.05);
        EXPECT_GT(game.HealthOf(0, ERole::Troop), 0) << winner << " against " << loser;
    }
}

TEST(Battle, TowersShootSpellsStrikeAndSlowAndWavesCome)
{
    // Between the lanes, out of every building's reach.
    Skirmish towered(TwoIdlePeople());
    towered.Conjure("Watchtower", 0, {-2.5f, 3});
    towered.Conjure("Deputy", 1, {0.5f, 3});
    towered.Run(8);
    EXPECT_FALSE(towered.Find(1, "Unit_Deputy"));
    EXPECT_TRUE(towered.Find(0, "Tower_Watchtower"));

    // A keg strikes only once its delay is over.
    Skirmish blasted(TwoIdlePeople());
    blasted.Conjure("Ironback", 1, {0.5f, 3});
    const int full = blasted.Find(1, "Unit_Ironback")->health;
    blasted.Conjure("PowderKeg", 0, blasted.Find(1, "Unit_Ironback")->position);
    blasted.Run(0.5);
    EXPECT_EQ(blasted.Find(1, "Unit_Ironback")->health, full);
    blasted.Run(1);
    EXPECT_LT(blasted.Find(1, "Unit_Ironback")->health, full);

    Skirmish mired(TwoIdlePeople());
    mired.Conjure("Ironback", 1, {0.5f, 3});
    mired.Conjure("Quicksand", 0, {0.5f, 3});
    mired.Run(1.5);
    ASSERT_TRUE(mired.Find(1, "Unit_Ironback"));
    EXPECT_LT(mired.Find(1, "Unit_Ironback")->pace, 1);

    Skirmish besieged(MakeSetup({MakeSeat("person", 0)}, "Defense", "Flats"));
    besieged.Run(5);
    EXPECT_EQ(besieged.HealthOf(1, ERole::Troop), 0);
    besieged.Run(3);
    EXPECT_GT(besieged.HealthOf(1, ERole::Troop), 0);
}

TEST(Battle, WhatFallsInTheTickOfItsBirthIsNeverMentioned)
{
    Skirmish game(TwoIdlePeople());
    game.Conjure("Deputy", 1, {2.5f, 3});
    game.battle.Tick(game.now += kTickDuration);
    game.Conjure("Jackals", 1, {2.5f, -3});
    game.battle.WipeTroops();
    game.battle.Tick(game.now += kTickDuration);

    std::set<uint32_t> created, wounded;
    for (const Outbox::Letter& letter : game.outbox.letters) {
        if (letter.packet.front() == stc_CreateEntities::kOpcode) {
            for (const auto& entity : DecodePacket<stc_CreateEntities>(letter.packet).entities)
                created.insert(entity.id);
        } else if (letter.packet.front() == stc_HealthUpdate::kOpcode) {
            for (const auto& change : DecodePacket<stc_HealthUpdate>(letter.packet).health)
                wounded.insert(change.id);
        }
    }
    ASSERT_EQ(wounded.size(), 1u) << "the deputy, which was shown";
    EXPECT_TRUE(created.contains(*wounded.begin()));
}

TEST(Battle, AFallenOutpostScoresOpensItsLaneAndWinsOnTime)
{
    Skirmish game(TwoIdlePeople());
    while (game.battle.ScoreOf(0) == 0) {
        game.Conjure("Sunlance", 0, {8, 5});
        game.Run(1);
    }
    EXPECT_EQ(game.Play(Request(0, {3, -5})), EErrorID::OutsideSpawnZone);
    EXPECT_EQ(game.Play(Request(0, {3, 5})), std::nullopt);

    game.Run(600);
    EXPECT_EQ(game.battle.GetVerdict()->winner, 0);
    EXPECT_EQ(game.battle.GetVerdict()->duration, 150'000);
    EXPECT_EQ(game.battle.ScoreOf(0), Battle::kStar);
}

TEST(Battle, ATieGoesToOvertimeAndThenToTheSounderBuildings)
{
    Skirmish untouched(TwoIdlePeople());
    untouched.Run(600);
    EXPECT_EQ(untouched.battle.GetVerdict()->winner, std::nullopt);
    EXPECT_GT(untouched.battle.GetVerdict()->duration, 150'000);

    Skirmish scratched(TwoIdlePeople());
    scratched.Conjure("PowderKeg", 1, {-8, 5});
    scratched.Run(600);
    EXPECT_EQ(scratched.battle.GetVerdict()->winner, 1);
    EXPECT_EQ(scratched.battle.ScoreOf(1), Battle::kStar);
}

TEST(Battle, ItsDifficultyIsWhatAPlayerWouldExpect)
{
    struct Case {
        const char* rules;
        std::optional<int> player; // none does nothing at all
        std::optional<int> opponent;
        int fewestWins;
        int mostWins;
    };
    const Case cases[]{{"Tutorial", 0, {}, 3, 3}, {"Duel", 3, 0, 3, 3},     {"Duel", {}, 0, 0, 0},
                       {"Duel", 0, 4, 0, 0},      {"Defense", 3, {}, 3, 3}, {"Defense", {}, {}, 0, 0},
                       {"Siege", 4, {}, 1, 3}};
    for (const Case& test : cases) {
        SCOPED_TRACE(
            fmt::format("{}, {} against {}", test.rules, test.player.value_or(-1), test.opponent.value_or(-1)));
        int wins = 0;
        for (const auto& [map, layout] : Data().maps) {
            std::vector<Seat> seats{MakeSeat("person", 0)};
            if (test.opponent)
                seats.push_back(MakeSeat("bot", 1, test.opponent));
            Skirmish game(MakeSetup(seats, test.rules, map));
            if (test.player)
                game.battle.LetBotPlay(0, *test.player);
            game.Run(240);
            ASSERT_TRUE(game.battle.GetVerdict()) << map;
            wins += game.battle.GetVerdict()->winner == 0;
        }
        EXPECT_GE(wins, test.fewestWins);
        EXPECT_LE(wins, test.mostWins);
    }
}

} // namespace
} // namespace cb::server
