/*
 * Runs a match from the seating of its players to the verdict. The constructor fills the arena
 * with commanders and buildings, and Start sets the clock that the later steps rely on. While the
 * battle runs, each tick grows income, lets bots and waves act, runs the clock, moves the arena,
 * counts the fallen and then judges the result. Scores, clock and verdict are kept here, while
 * fighting is left to the arena and its feed. News goes out through the outbox, and Recap retells
 * the present state to an outbox of the caller's choice.
 */
#include "tools/server/battle/Battle.h"

#include "tools/server/battle/Announcements.h"

namespace cb::server {
namespace {

constexpr int kOvertimeWearPerSecond = 20;
constexpr uint32_t kHintDuration = 6000;
constexpr float kCollapseShake = 0.45f;

// For each attacker beyond the first.
constexpr float kStrongholdGrowth = 0.25f;
constexpr float kWaveGrowth = 0.6f;

// Too small to earn a star.
constexpr int kLargestFortBonus = 50;

size_t SeatCount(const MatchSetup& a_setup, uint8_t a_team)
{
    return static_cast<size_t>(std::ranges::count(a_setup.seats, a_team, &Seat::team));
}

// One player gives 1, three at a rate of 0.25 give 1.5. A count of zero is raised to one first, as
// the unsigned subtraction would wrap.
float Growth(float a_rate, size_t a_players)
{
    return 1 + a_rate * static_cast<float>(std::max<size_t>(a_players, 1) - 1);
}

} // namespace

Battle::Battle(const BattleData& a_data, const MatchSetup& a_setup, BattleRules a_rules,
               std::vector<std::string> a_visuals, uint32_t a_seed, Outbox& a_outbox)
    : m_data(a_data), m_setup(a_setup), m_map(a_data.GetMap(a_setup.map)), m_rules(std::move(a_rules)),
      m_outbox(a_outbox), m_feed(std::move(a_visuals), a_outbox), m_arena(m_map, m_feed),
      m_zones(m_arena.Ground().Bounds(), m_rules.goal), m_waves(m_rules, m_arena, a_outbox), m_random(a_seed)
{
    SeatCommanders();
    RaiseBuildings();
}

// The team's own side, at the mean level of its cards.
Allegiance Battle::SideOf(uint8_t a_team) const
{
    int sum = 0;
    int count = 0;
    for (const Seat& seat : m_setup.seats) {
        for (const SeatCard& card : seat.hand) {
            sum += seat.team == a_team ? card.level : 0;
            count += seat.team == a_team;
        }
    }
    // Whole-number division rounds the mean down: levels 5, 6 and 6 give 5. A team without cards
    // takes the enemy level of the setup.
    const auto level = static_cast<uint8_t>(count > 0 ? sum / count : m_setup.enemyLevel);
    // Owner ids of teams follow those of the commanders: with two seats the commanders are 0 and 1
    // and the teams 2 and 3. Mourn relies on this to credit no player with a team building's
    // kills.
    return {a_team, static_cast<uint8_t>(m_setup.seats.size() + a_team), level, m_data.StrengthAt(level)};
}

void Battle::SeatCommanders()
{
    for (const Seat& seat : m_setup.seats) {
        // The id is the index into both m_commanders and the seats, and other methods look
        // commanders up by it, so the two must stay in the same order.
        const auto id = static_cast<uint8_t>(m_commanders.size());
        Commander& commander = m_commanders.emplace_back(id, seat.team);
        for (const SeatCard& card : seat.hand) {
            commander.hand.push_back({&m_data.GetCard(card.name),
                                      {seat.team, id, card.level, m_data.StrengthAt(card.level)},
                                      card.incomeCost,
                                      m_rules.cooldowns ? card.cooldown : 0});
        }
        // Boosters take the mean level of the team but belong to this commander, so that their
        // kills count for the player.
        Allegiance side = SideOf(seat.team);
        side.owner = id;
        for (const std::string& booster : m_setup.boosters)
            commander.boosters.push_back({&m_data.GetCard(booster), side});

        const auto allies = static_cast<float>(SeatCount(m_setup, seat.team));
        commander.income = static_cast<float>(m_rules.startIncome);
        // Makes up for being outnumbered: one against two earns double, while two against one stay
        // at 1 rather than drop to a half.
        commander.incomeFactor = std::max(1.0f, static_cast<float>(SeatCount(m_setup, OpponentOf(seat.team))) / allies);
        if (seat.botDifficulty)
            commander.incomeFactor *= Bot::IncomeFactorAt(*seat.botDifficulty);
    }

    // Only now, when no commander will move any more.
    for (const Commander& commander : m_commanders) {
        if (const auto difficulty = m_setup.seats[commander.id].botDifficulty; difficulty && !m_rules.passiveBots)
            LetBotPlay(commander.id, *difficulty);
    }
}

void Battle::RaiseBuildings()
{
    // Both sides grow by the larger team, so uneven numbers do not give one side tougher
    // buildings.
    const size_t largestTeam = std::max(SeatCount(m_setup, 0), SeatCount(m_setup, 1));
    for (const uint8_t team : {0, 1}) {
        // In survival the enemy has no strongholds; its attackers come from the waves.
        if (team == 1 && m_rules.goal == EGoal::Survive)
            continue;
        const float factor =
            (team == 0 ? m_rules.homeHealth : m_rules.enemyHealth) * Growth(kStrongholdGrowth, largestTeam);
        const auto raise = [&](const std::string& a_name, ERole a_role, Vec2 a_place) {
            // The map gives places for one side only; the forward direction mirrors x for the
            // other.
            Fighter& building =
                m_arena.Spawn(m_data.GetFighter(a_name), SideOf(team), a_place * Vec2(ForwardOf(team), 1), 0);
            building.role = a_role;
            // Health and maximum grow together, so the building starts unhurt: 3000 at a factor of
            // 1.25 becomes 3750.
            building.health = building.maxHealth = static_cast<int>(static_cast<float>(building.maxHealth) * factor);
        };
        raise("Fort", ERole::Fort, m_map.fort);
        for (const Vec2 outpost : m_map.outposts)
            raise("Outpost", ERole::Outpost, outpost);
    }

    if (m_rules.waves.empty())
        return;
    Allegiance side = SideOf(1);
    // Waves grow with the number of home players: three of them face 1 + 0.6 * 2 = 2.2 times the
    // strength.
    side.strength *= Growth(kWaveGrowth, SeatCount(m_setup, 0));
    for (const Vec2 outpost : m_map.outposts)
        m_waves.AddSpawner(m_data.GetFighter("Spawner"), side, {m_arena.Ground().Bounds().max.x - 1.5f, outpost.y});
}

void Battle::Start()
{
    // Must come first, as the end time is reckoned from it and TellTimer reads it unchecked.
    // Without a duration there is no end, and the timer counts up.
    m_startedAt = m_arena.Now();
    if (m_rules.duration > 0)
        m_endsAt = *m_startedAt + m_rules.duration;
    m_waves.Start();
    TellPace(m_outbox);
    if (m_rules.hints.empty())
        m_outbox.Send(
            Announcement(m_rules.goal == EGoal::Conquer ? "KEY_BATTLE_START_CONQUER" : "KEY_BATTLE_START_SURVIVE"));
}

void Battle::Tick(int64_t a_now)
{
    // Arena and feed need the same time before anything acts on it.
    m_arena.SetTime(a_now);
    m_feed.SetTime(a_now);
    if (IsRunning()) {
        GrowIncome();
        RunBots();
        m_waves.Tick();
        RunClock();
        // The fallen are mourned before the battle is judged, so that a fort lost in this tick
        // already shows in the scores. Publishing stands outside the test and goes on after the
        // end.
        for (const Fighter& fallen : m_arena.Tick())
            Mourn(fallen);
        Judge();
    }
    m_feed.Publish(m_arena.All());
}

void Battle::RunClock()
{
    const int64_t now = m_arena.Now();
    const int64_t elapsed = now - *m_startedAt;
    for (const BattleRules::Hint& hint : m_rules.hints) {
        // The window is one tick wide and open at its early end, so with regular ticks each hint
        // is sent once.
        if (hint.at <= elapsed && hint.at > elapsed - kTickDuration)
            m_outbox.Send(Announcement(hint.text, {}, kHintDuration));
    }

    // The boost itself serves as the mark that this has been announced, so it happens once and
    // lasts through overtime.
    if (m_incomeBoost == 0 && m_rules.doubleIncomeFor > 0 && m_endsAt && *m_endsAt - now <= m_rules.doubleIncomeFor) {
        m_incomeBoost = 1;
        for (const Commander& commander : m_commanders)
            TellIncome(commander, m_outbox);
        m_outbox.Send(Announcement("KEY_BATTLE_DOUBLE_INCOME"));
    }

    // Once a second, on the whole second since the start. A stronghold with 1000 health left would
    // last 50 seconds of this wear alone.
    if (m_isOvertime && elapsed % 1000 == 0) {
        for (const auto& [id, fighter] : m_arena.All()) {
            if (fighter.IsStronghold())
                m_arena.Wear(id, kOvertimeWearPerSecond);
        }
    }
}

void Battle::StartOvertime()
{
    // Both the flag and the new end must be set before TellTimer, which sends them.
    m_isOvertime = true;
    m_endsAt = m_arena.Now() + m_rules.overtime;
    TellTimer(m_outbox);
    m_outbox.Send(Announcement("KEY_BATTLE_OVERTIME"));
}

void Battle::Mourn(const Fighter& a_fallen)
{
    // Empty after wear, and beyond the commanders when a team building struck last; neither counts
    // for a player.
    if (a_fallen.lastAttacker && *a_fallen.lastAttacker < m_commanders.size()) {
        Commander& killer = m_commanders[*a_fallen.lastAttacker];
        ++(a_fallen.type->IsBuilding() ? killer.killedBuildings : killer.killedUnits);
    }
    if (!a_fallen.IsStronghold())
        return;

    m_feed.Shake(kCollapseShake, a_fallen.position);
    if (a_fallen.role == ERole::Outpost)
        m_outbox.Send(Announcement("KEY_BATTLE_OUTPOST_LOST"), Audience::Team(a_fallen.side.team));
    if (m_rules.goal != EGoal::Conquer)
        return;

    const uint8_t taker = OpponentOf(a_fallen.side.team);
    // An outpost adds one star up to three, while the fort gives all three at once, whatever the
    // score was.
    const int32_t score = a_fallen.role == ERole::Fort ? 3 * kStar : std::min(m_scores[taker] + kStar, 3 * kStar);
    // Sent before the score is stored, because it carries the difference: a fort taken with one
    // star in hand shows two more.
    m_outbox.Send(
        stc_PlayScoreFX{{}, m_feed.TickIndex(), static_cast<int16_t>(score - m_scores[taker]), a_fallen.position},
        Audience::Team(taker));
    m_scores[taker] = score;
    TellScores(m_outbox);
    if (a_fallen.role == ERole::Outpost) {
        m_zones.OpenLane(taker, a_fallen.position);
        m_outbox.Send(m_zones.Enabled(taker), Audience::Team(taker));
        m_outbox.Send(Announcement("KEY_BATTLE_OUTPOST_TAKEN"), Audience::Team(taker));
    }
}

void Battle::Judge()
{
    if (m_rules.goal == EGoal::Survive) {
        const size_t beaten = m_waves.BeatenCount();
        // Progress towards a single star, rounded down: three of four waves give three quarters of
        // it. There must be at least one wave, as their number is the divisor.
        if (const auto score = static_cast<int32_t>(kStar * beaten / m_rules.waves.size()); score != m_scores[0]) {
            m_scores[0] = score;
            TellScores(m_outbox);
        }
        // Checked before the waves, so losing the fort in the same tick as the last wave is beaten
        // is still a defeat.
        if (!m_arena.FortOf(0))
            End(1);
        else if (beaten == m_rules.waves.size() || (m_endsAt && m_arena.Now() >= *m_endsAt))
            End(0);
        return;
    }

    const bool isTimeUp = m_endsAt && m_arena.Now() >= *m_endsAt;
    const bool isTied = m_scores[0] == m_scores[1];
    // A fallen fort ends it at any time. In overtime the first lead does so too, and so does the
    // end of the time, even on a tie.
    const bool isDecided = !m_arena.FortOf(0) || !m_arena.FortOf(1) || (m_isOvertime && (isTimeUp || !isTied));
    // Only a tie at the end of regular time leads here. Once overtime runs, the end of time counts
    // as decided, so it cannot start twice.
    if (!isDecided && isTimeUp && isTied && m_rules.overtime > 0)
        StartOvertime();
    else if (isDecided || isTimeUp)
        End(Leader());
}

// By score, and then by the health of each team's weakest building.
std::optional<uint8_t> Battle::Leader() const
{
    // With equal scores, a weakest building at 55% beats one at 40%. A team without a fort stands
    // at 0, whatever its outposts have left. Equal on both counts means a draw.
    const auto standing = [this](uint8_t a_team) {
        float weakest = 1;
        for (const Fighter* building : StrongholdsOf(a_team))
            weakest = std::min(weakest, static_cast<float>(building->health) / static_cast<float>(building->maxHealth));
        return std::pair(m_scores[a_team], m_arena.FortOf(a_team) ? weakest : 0);
    };
    if (standing(0) == standing(1))
        return std::nullopt;
    return standing(0) > standing(1) ? 0 : 1;
}

std::vector<const Fighter*> Battle::StrongholdsOf(uint8_t a_team) const
{
    std::vector<const Fighter*> buildings;
    for (const auto& [id, fighter] : m_arena.All()) {
        if (fighter.IsStronghold() && fighter.side.team == a_team)
            buildings.push_back(&fighter);
    }
    return buildings;
}

void Battle::End(std::optional<uint8_t> a_winner)
{
    // The first verdict stands; later calls change nothing.
    if (m_verdict)
        return;
    m_verdict = {a_winner, std::nullopt, m_arena.Now() - m_startedAt.value_or(m_arena.Now())};
    m_arena.Halt();

    // Stars are the winner's alone, and a win is always worth one.
    for (const uint8_t team : {0, 1}) {
        const bool survives = m_rules.goal == EGoal::Survive && team == 0;
        // Only a fort that was raised can have fallen, so the enemy's missing fort in survival is
        // not recorded.
        if (!m_arena.FortOf(team) && (m_rules.goal == EGoal::Conquer || survives))
            m_verdict->fallenFort = team;
        // Replaces the progress through the waves by one star for each stronghold still standing;
        // the next step wipes it if the team lost.
        if (survives)
            m_scores[team] = kStar * static_cast<int32_t>(StrongholdsOf(team).size());
        m_scores[team] = a_winner == team ? std::max(m_scores[team], kStar) : 0;
    }
    TellScores(m_outbox);
    m_outbox.Send(stc_PauseTimer{.pauseTime = static_cast<uint64_t>(m_arena.Now())});
}

std::vector<stc_PlayerSummary::BonusScoreData> Battle::BonusesOf(uint8_t a_team) const
{
    const Fighter* fort = m_arena.FortOf(a_team);
    if (!m_verdict || m_verdict->winner != a_team || !fort)
        return {};

    // The client shows these names as they stand, so they are words of both languages.
    std::vector<stc_PlayerSummary::BonusScoreData> bonuses{
        {"Fort", static_cast<uint16_t>(kLargestFortBonus * fort->health / fort->maxHealth)}};
    // One point for each whole second saved, and only if a fort fell: 180000 allowed and 150500
    // used gives 29.
    if (m_verdict->fallenFort && m_rules.duration > m_verdict->duration)
        bonuses.push_back({"Tempo", static_cast<uint16_t>((m_rules.duration - m_verdict->duration) / 1000)});
    std::erase_if(bonuses, [](const auto& a_bonus) { return a_bonus.points == 0; });
    return bonuses;
}

void Battle::TellScores(Outbox& a_outbox) const
{
    a_outbox.Send(stc_UpdateTeamScore{.newTeamScores = {{0, m_scores[0]}, {1, m_scores[1]}}});
}

// All that a client counts by itself: cooldowns, income, the next wave and the timer.
void Battle::TellPace(Outbox& a_outbox) const
{
    a_outbox.Send(stc_EnableCardCooldown{.enable = m_rules.cooldowns});
    for (const Commander& commander : m_commanders)
        TellIncome(commander, a_outbox);
    m_waves.Recap(a_outbox);
    TellTimer(a_outbox);
}

void Battle::TellTimer(Outbox& a_outbox) const
{
    a_outbox.Send(stc_CreateTimer{.isCounting = !m_endsAt, .duration = static_cast<uint32_t>(m_rules.duration)});
    // With an end this is the moment the timer reaches zero, otherwise the moment it began. The
    // start is read in either case, so the battle must have started.
    a_outbox.Send(stc_StartTimer{.zeroTime = static_cast<uint64_t>(m_endsAt.value_or(*m_startedAt))});
    if (m_isOvertime) {
        stc_StartOvertime overtime;
        for (const auto& [id, fighter] : m_arena.All()) {
            if (fighter.IsStronghold())
                overtime.entities.push_back(id);
        }
        a_outbox.Send(overtime);
    }
}

void Battle::Recap(Outbox& a_outbox) const
{
    m_feed.Recap(m_arena.All(), a_outbox);
    for (const uint8_t team : {0, 1})
        a_outbox.Send(m_zones.Enabled(team), Audience::Team(team));
    TellScores(a_outbox);
    // The pace includes the timer, which needs a start time, so it is left out while no battle is
    // running.
    if (IsRunning())
        TellPace(a_outbox);
}

} // namespace cb::server
