/*
 * Runs the timetable of enemy waves. Tick compares the arena's clock with the time of the coming
 * wave and warns of it, launches it or brings it forward; a launch moves on to the next wave and
 * schedules that. The spawners must be added before the first wave with units is due, because
 * Muster divides the units among them. Without any waves, Start, Tick and Recap do nothing.
 */
#include "tools/server/battle/Waves.h"

#include "tools/server/battle/Announcements.h"

#include <set>

namespace cb::server {
namespace {

constexpr int64_t kWarning = 2500;
constexpr int64_t kBreather = 6000;
constexpr int64_t kDeployTime = 300;
constexpr float kBossStrength = 1.4f;

} // namespace

Waves::Waves(const BattleRules& a_rules, Arena& a_arena, Outbox& a_outbox)
    : m_rules(a_rules), m_arena(a_arena), m_outbox(a_outbox)
{}

void Waves::AddSpawner(const FighterType& a_type, const Allegiance& a_side, Vec2 a_position)
{
    Fighter& spawner = m_arena.Spawn(a_type, a_side, a_position, 0);
    spawner.role = ERole::Spawner;
    m_spawners.push_back(&spawner);
}

void Waves::Start()
{
    if (!m_rules.waves.empty())
        m_nextAt = m_arena.Now() + m_rules.waves.front().after;
}

void Waves::Schedule(int64_t a_delay)
{
    m_nextAt = m_arena.Now() + a_delay;
    m_hasWarned = false;
    Recap(m_outbox);
}

void Waves::Recap(Outbox& a_outbox) const
{
    if (m_rules.waves.empty())
        return;

    // Unit types of the same archetype are added up into one entry. After the last wave the update
    // goes out with no units.
    std::map<EFighterArchetype, int> counts;
    if (m_next < m_rules.waves.size()) {
        for (const auto& [type, count] : m_rules.waves[m_next].units)
            counts[type->archetype] += count;
    }
    stc_WaveFollowingUpdate update{.nextWaveTime = static_cast<uint64_t>(m_nextAt)};
    for (const auto& [archetype, count] : counts)
        update.unitTypes.push_back({static_cast<uint8_t>(archetype), static_cast<uint8_t>(count)});
    a_outbox.Send(update);
}

size_t Waves::BeatenCount() const
{
    // A wave counts once however many of its fighters remain: with three launched and fighters of
    // the first and third on the field, one is beaten.
    std::set<size_t> fighting;
    for (const auto& [id, fighter] : m_arena.All()) {
        if (fighter.wave)
            fighting.insert(*fighter.wave);
    }
    return m_next - fighting.size();
}

void Waves::Tick()
{
    if (m_next == m_rules.waves.size())
        return;

    // A field cleared early shortens the wait to the breather, except before the first wave. The
    // wait must be longer than the breather for that, or this would reschedule and send an update
    // at every tick.
    const int64_t left = m_nextAt - m_arena.Now();
    if (left <= 0)
        Launch();
    else if (left <= kWarning && !m_hasWarned)
        Warn();
    else if (left > kBreather && m_rules.goal == EGoal::Survive && m_next > 0 && BeatenCount() == m_next)
        Schedule(kBreather);
}

std::vector<Waves::Recruit> Waves::Muster() const
{
    // Dealt to the spawners in turn, in ranks of three, the first named in front.
    std::vector<Recruit> recruits;
    for (const auto& [type, count] : m_rules.waves[m_next].units) {
        for (int i = 0; i < count; ++i) {
            // The place is the recruit's number within its own spawner's group. With two spawners
            // and m_next at 1, the eighth recruit has place 3 and so rank 1, and stands at (-2.3,
            // 0) from spawner 0. Adding m_next lets another spawner begin each time.
            const size_t place = recruits.size() / m_spawners.size();
            const size_t rank = place / 3;
            const Vec2 offset(-3.2f + 0.9f * static_cast<float>(rank), static_cast<float>((place + 1) % 3) - 1);
            recruits.push_back({type, (recruits.size() + m_next) % m_spawners.size(), offset});
        }
    }
    return recruits;
}

void Waves::Warn()
{
    m_hasWarned = true;
    // Launch musters the same list again, so the units appear at the offsets announced here.
    const std::vector<Recruit> recruits = Muster();
    for (size_t spawner = 0; spawner < m_spawners.size(); ++spawner) {
        stc_WaveSpawningNotification warning{.spawners = {{m_spawners[spawner]->id}},
                                             .spawntime = static_cast<uint64_t>(m_nextAt)};
        for (const Recruit& recruit : recruits) {
            if (recruit.spawner == spawner)
                warning.units.push_back({recruit.offset});
        }
        m_outbox.Send(warning);
    }
}

void Waves::Launch()
{
    const FighterType* boss = m_rules.waves[m_next].boss;
    for (const Recruit& recruit : Muster()) {
        const Fighter& spawner = *m_spawners[recruit.spawner];
        const bool isBoss = boss != nullptr && recruit.type == boss;
        Allegiance side = spawner.side;
        if (isBoss) {
            side.strength *= kBossStrength;
            // Only the first recruit of the boss's type becomes the boss; others of that type stay
            // ordinary.
            boss = nullptr;
        }
        Fighter& fighter = m_arena.Spawn(*recruit.type, side, spawner.position + recruit.offset, kDeployTime);
        fighter.wave = m_next;
        fighter.isBoss = isBoss;
    }

    // From here on m_next is also the launched wave's number counted from one, as the announcement
    // needs it. The fighters above were marked with the index from zero.
    const bool isLast = ++m_next == m_rules.waves.size();
    if (m_rules.goal == EGoal::Survive) {
        m_outbox.Send(isLast ? Announcement("KEY_BATTLE_LAST_WAVE")
                             : Announcement("KEY_BATTLE_WAVE",
                                            {{std::to_string(m_next)}, {std::to_string(m_rules.waves.size())}}));
    }
    Schedule(isLast ? 0 : m_rules.waves[m_next].after);
}

} // namespace cb::server
