/*
 * Decides what a computer player does with its hand, and leaves the doing to the caller. Think
 * answers nothing until its next moment has come; then it may blunder, and otherwise tries a
 * spell, a defence and an attack in that order. PickTroop chooses a card by a rating that its
 * caller supplies, and Place looks for a spot near the wished point where the whole formation
 * fits. Threats and spells are valued in units of income, which makes them comparable with each
 * other and with the cost of a card.
 */
#include "tools/server/battle/Bot.h"

#include <numeric>

namespace cb::server {

// The decisions in Think do not use incomeFactor; IncomeFactorAt hands it out for whoever sets up
// the commander's income.
struct Bot::Skill {
    int64_t thinkingTime; // ms between two decisions
    float blunders;       // the share of decisions left to chance
    float incomeFactor;
    float savings; // the income at which it starts a push
};

namespace {

// Positions along the field, from its middle towards the enemy.
constexpr float kAlarmLine = 1.5f;
// Negative, so on the bot's own half. Pushes gather here, and a leader is followed once it is a
// cell further on.
constexpr float kMusterLine = -5.5f;
// Distance of a lane from the middle of the field; WeakestLane gives the sign.
constexpr float kLaneOffset = 5;

// Roughly the income that what is left of a fighter is worth.
float WorthOf(const Fighter& a_fighter)
{
    const auto& attack = a_fighter.type->attack;
    // A fighter without an attack is rated as if it dealt 40 a second, so that it does not count
    // as worthless.
    const float damagePerSecond = attack ? 1000.0f * attack->damage / attack->interval * a_fighter.side.strength : 40;
    // With 1000 health and 100 damage a second this is sqrt(100000) / 85, about 3.7. It uses the
    // health that is left, and through the root a fighter at half health keeps about 0.7 of its
    // worth.
    return std::sqrt(static_cast<float>(a_fighter.health) * damagePerSecond) / 85;
}

float WorthOf(const std::vector<const Fighter*>& a_group)
{
    return std::accumulate(a_group.begin(), a_group.end(), 0.0f,
                           [](float a_sum, const Fighter* a_fighter) { return a_sum + WorthOf(*a_fighter); });
}

// Works on its own copy, so the caller's list stays whole. The order is kept, which Defend needs
// to find the foremost enemy at the front, and a fighter at the point itself is included.
std::vector<const Fighter*> Near(std::vector<const Fighter*> a_group, Vec2 a_point, float a_radius)
{
    std::erase_if(a_group,
                  [&](const Fighter* a_fighter) { return glm::distance(a_fighter->position, a_point) > a_radius; });
    return a_group;
}

bool IsRanged(const FighterType& a_type)
{
    return a_type.attack && a_type.attack->range > 2;
}

// How well one kind of troop answers an enemy; 0 when it cannot touch it.
float Matchup(const FighterType& a_answer, const FighterType& a_enemy)
{
    using enum EFighterArchetype;
    if (!a_answer.attack)
        return 0.6f;
    // The tests go from the strictest to the mildest and the first that fits decides. The 0 here
    // has to come early, or a ground fighter with splash would be rated 2 against a flying swarm.
    if (a_enemy.flying && a_answer.attack->targets != ETargets::All)
        return 0;
    if (a_answer.attack->targets == ETargets::Buildings || a_answer.archetype == Support ||
        a_answer.attack->minRange > 0)
        return 0.3f;
    if (a_enemy.archetype == Swarm)
        return a_answer.attack->splash > 0 ? 2.0f : a_answer.archetype == Swarm ? 1.2f : 0.7f;
    // Many small fighters do well against single blows, but one blow with splash hits several of
    // them.
    if (a_answer.archetype == Swarm)
        return a_enemy.attack && a_enemy.attack->splash > 0 ? 0.4f : 1.7f;
    if (a_enemy.archetype == Tank)
        return a_answer.IsBuilding() || a_answer.archetype == Control ? 1.6f : 1.2f;
    return 1;
}

// The income that a spell would destroy or restore, cast on one fighter.
float GainOn(const Fighter& a_fighter, const SpellType& a_spell, float a_strength)
{
    const auto pulses = static_cast<float>(a_spell.PulseCount());
    const auto health = static_cast<float>(a_fighter.health);
    if (a_spell.healing > 0) {
        // Healing beyond the full health counts for nothing. With 400 of 1000 health and 5 pulses
        // of 100, 500 is restored; 500 / 400 is then capped at 1, so a heal is worth at most what
        // the fighter is worth now.
        const float restored = std::min<float>(a_spell.healing * pulses, a_fighter.maxHealth - health);
        return a_fighter.waypoint ? 0 : WorthOf(a_fighter) * std::min(restored / health, 1.0f);
    }
    // Capped at 1, so excess damage adds nothing: 300 damage at strength 1.1 against 200 health
    // counts as 1, not 1.65.
    const float harm = std::min(static_cast<float>(a_spell.damage) * a_strength * pulses / health, 1.0f);
    return WorthOf(a_fighter) * (harm + (a_fighter.waypoint ? 0 : a_spell.slow * 0.5f));
}

} // namespace

// Difficulties outside the table take the nearest end: -1 plays as 0, and 9 as 4.
const Bot::Skill& Bot::SkillAt(int a_difficulty)
{
    static constexpr std::array<Skill, 5> skills{{{4000, 0.5f, 0.55f, 6},
                                                  {2800, 0.3f, 0.72f, 7},
                                                  {1900, 0.15f, 0.87f, 8},
                                                  {1200, 0.05f, 1.0f, 8.5f},
                                                  {700, 0.0f, 1.15f, 9}}};
    return skills[static_cast<size_t>(std::clamp(a_difficulty, 0, 4))];
}

float Bot::IncomeFactorAt(int a_difficulty)
{
    return SkillAt(a_difficulty).incomeFactor;
}

Bot::Bot(int a_difficulty, uint32_t a_seed, const Commander& a_commander, const Arena& a_arena, const Zones& a_zones)
    : m_skill(SkillAt(a_difficulty)), m_commander(a_commander), m_arena(a_arena), m_zones(a_zones),
      m_forward(ForwardOf(a_commander.team)), m_random(a_seed)
{}

std::optional<Bot::Play> Bot::Think()
{
    // Called far more often than it decides, and most of the work below is done only when the time
    // has come.
    if (m_nextThoughtAt > m_arena.Now())
        return std::nullopt;
    const bool isFirstLook = !m_nextThoughtAt;
    // Varies the pause from 0.7 to 1.3 times the thinking time, so 4000 gives 2800 to 5200 ms. The
    // first call only sets the time, so a new bot does not act at once.
    m_nextThoughtAt = m_arena.Now() + std::lround(static_cast<float>(m_skill.thinkingTime) * (0.7f + 0.6f * Chance()));
    if (isFirstLook)
        return std::nullopt;

    // A blunder takes the place of the whole decision: even with intruders near, the bot plays at
    // random or, below its savings, does nothing.
    if (Chance() < m_skill.blunders)
        return m_commander.income >= m_skill.savings ? PlayAtRandom() : std::nullopt;
    if (const auto spell = CastSpell())
        return spell;
    if (const Group intruders = Intruders(); !intruders.empty())
        return Defend(intruders);
    return Attack();
}

bool Bot::IsPlayable(const Commander::Slot& a_slot) const
{
    // Stricter than Battle::Play, which allows a tolerance on both, so a slot that passes here is
    // not refused there for its income or cooldown.
    return m_commander.income >= static_cast<float>(a_slot.cost) && m_arena.Now() >= a_slot.readyAt;
}

// Holds pointers into the arena's own entries, so a group must not be kept beyond the current
// thought. Buildings are left out.
Bot::Group Bot::TroopsOf(uint8_t a_team) const
{
    Group troops;
    for (const auto& [id, fighter] : m_arena.All()) {
        if (fighter.side.team == a_team && fighter.role == ERole::Troop)
            troops.push_back(&fighter);
    }
    return troops;
}

// The foremost enemy and those around it, unless enough defenders are there already.
Bot::Group Bot::Intruders() const
{
    Group enemies = TroopsOf(OpponentOf(m_commander.team));
    // The lowest advance is the one closest to the bot's home, so this puts the most pressing
    // enemy first and lets the loop stop at the first one beyond the alarm line.
    std::ranges::stable_sort(enemies, {}, [this](const Fighter* a_enemy) { return Advance(*a_enemy); });
    for (const Fighter* enemy : enemies) {
        if (Advance(*enemy) > kAlarmLine)
            break;
        Group group = Near(enemies, enemy->position, 4.5f);
        const float whatTheOutpostHandles = 1.2f;
        // A group worth 5 against defenders worth 3 is returned, since 5 > 4.2; defenders worth 4
        // are enough, and the search goes on with the next enemy.
        if (WorthOf(group) > WorthOf(Near(TroopsOf(m_commander.team), enemy->position, 6.5f)) + whatTheOutpostHandles)
            return group;
    }
    return {};
}

// Gives the index in the hand of the playable troop card rated highest, or nothing. A rating of 0
// rules a card out, since only more than 0 can win. The noise runs from 0.8 to 1.2, so it can swap
// 1.2 and 1 but not 2 and 1.
template <class Rate>
std::optional<uint8_t> Bot::PickTroop(Rate a_rate)
{
    std::optional<uint8_t> best;
    float bestRating = 0;
    for (size_t index = 0; index < m_commander.hand.size(); ++index) {
        const Commander::Slot& slot = m_commander.hand[index];
        if (!slot.card->fighter || !IsPlayable(slot))
            continue;
        // A little noise keeps it from answering the same way every time.
        if (const float rating = a_rate(*slot.card->fighter) * (0.8f + 0.4f * Chance()); rating > bestRating) {
            bestRating = rating;
            best = static_cast<uint8_t>(index);
        }
    }
    return best;
}

std::optional<Bot::Play> Bot::CastSpell() const
{
    std::optional<Play> best;
    // What a spell must gain for each unit of its cost: at a cost of 4, a gain of 4.4 makes 1.1
    // and passes. With the income nearly full, waiting is worth less, so 0.7 will do.
    float bestReturn = m_commander.income > 9.5f ? 0.7f : 1.05f;
    for (size_t index = 0; index < m_commander.hand.size(); ++index) {
        const Commander::Slot& slot = m_commander.hand[index];
        if (!slot.card->spell || !IsPlayable(slot))
            continue;
        const SpellType& spell = *slot.card->spell;
        const Group candidates = TroopsOf(spell.healing > 0 ? m_commander.team : OpponentOf(m_commander.team));
        for (const Fighter* center : candidates) {
            float gain = 0;
            // The radius is taken a little smaller, so that those at the very edge do not count as
            // hit.
            for (const Fighter* fighter :
                 spell.strongestOnly ? Group{center} : Near(candidates, center->position, spell.radius - 0.3f))
                gain += GainOn(*fighter, spell, slot.side.strength);
            if (const float ratio = gain / static_cast<float>(std::max(slot.cost, 1)); ratio > bestReturn) {
                // Aims ahead of a walking target by the way it covers during the delay: at 1.5
                // cells a second and 1000 ms, 1.5 cells. The clamp below keeps the point on the
                // field, outside of which CheckPlaces refuses a spell.
                const float lead = center->waypoint ? center->type->speed * static_cast<float>(spell.delay) / 1000 : 0;
                const Rect field = m_arena.Ground().Bounds();
                bestReturn = ratio;
                best = {static_cast<uint8_t>(index),
                        glm::clamp(center->position + Direction(center->heading) * lead, field.min, field.max)};
            }
        }
    }
    return best;
}

// Needs at least one intruder, with the foremost at the front, as Intruders gives them. Each match
// is weighted by the worth of the enemy, so the most dangerous one has the most say.
std::optional<Bot::Play> Bot::Defend(const Group& a_intruders)
{
    const auto slot = PickTroop([&](const FighterType& a_answer) {
        float rating = 0;
        for (const Fighter* enemy : a_intruders)
            rating += Matchup(a_answer, *enemy->type) * WorthOf(*enemy);
        // A poor answer is worse than waiting for a good one, until the income would go to waste.
        return rating < 0.5f * WorthOf(a_intruders) && m_commander.income < m_skill.savings ? 0 : rating;
    });
    if (!slot)
        return std::nullopt;

    // Close to home, where the outpost helps; towers and shooters stand further back and towards the middle.
    const FighterType& answer = *m_commander.hand[*slot].card->fighter;
    const Fighter& foremost = *a_intruders.front();
    const bool keepsAway = IsRanged(answer) || answer.IsBuilding();
    // For a foremost enemy at an advance of -3, a shooter goes to -8 and others to -5. The upper
    // limit keeps the answer on the bot's own half even if the enemy is still near the middle.
    const float advance = std::clamp(Advance(foremost) - (keepsAway ? 5.0f : 2.0f), -11.0f, -4.0f);
    return Place(*slot, {advance * m_forward, foremost.position.y * (keepsAway ? 0.5f : 0.9f)});
}

std::optional<Bot::Play> Bot::Attack()
{
    const auto isSturdy = [](const FighterType& a_type) { return !a_type.IsBuilding() && a_type.health >= 1200; };

    // A sturdy unit on its way is worth following at once.
    for (const Fighter* leader : TroopsOf(m_commander.team)) {
        // Passes over leaders that are already below half their health or have not come beyond the
        // muster line by a cell.
        if (!isSturdy(*leader->type) || leader->health * 2 < leader->maxHealth || Advance(*leader) < kMusterLine + 1)
            continue;
        const auto slot = PickTroop([](const FighterType& a_type) {
            return a_type.IsBuilding() ? 0 : IsRanged(a_type) ? 2.0f : 1.0f;
        });
        // One unit has to be left over: a card that costs 3 needs an income of 4. If it is not
        // there, the next leader is tried and then a push of its own.
        if (slot && m_commander.income >= static_cast<float>(m_commander.hand[*slot].cost) + 1)
            return Place(*slot, leader->position - Vec2(2.5f * m_forward, 0));
    }

    if (m_commander.income < m_skill.savings)
        return std::nullopt;
    const auto slot = PickTroop([&](const FighterType& a_type) {
        // Such a tower is rated so low that, even with the noise, it is chosen only when no other
        // troop card is playable.
        const bool onlyDefends = a_type.IsBuilding() && a_type.attack && a_type.attack->minRange == 0;
        return isSturdy(a_type) ? 2.0f : onlyDefends ? 0.3f : 1.0f;
    });
    if (!slot)
        return std::nullopt;
    const bool isTower = m_commander.hand[*slot].card->fighter->IsBuilding();
    // Multiplied part by part: with m_forward 1 and the lower lane, a tower goes to (-3, -2.5) and
    // other troops to (-5.5, -5).
    return Place(*slot, Vec2(m_forward, WeakestLane()) * (isTower ? Vec2(-3, 2.5f) : Vec2(kMusterLine, kLaneOffset)));
}

std::optional<Bot::Play> Bot::PlayAtRandom()
{
    // The 0.1 keeps the rating above 0, which PickTroop needs to accept a card.
    const auto slot = PickTroop([this](const FighterType&) { return 0.1f + Chance(); });
    if (!slot)
        return std::nullopt;
    const float advance = -2 - 8 * Chance();
    return Place(*slot, {advance * m_forward, 14 * Chance() - 7});
}

// 1 for the upper lane, -1 for the lower.
float Bot::WeakestLane()
{
    // Chance settles it between outposts of similar health, while a difference of more than 200
    // decides by itself. A fallen outpost adds nothing, which draws the push to its lane.
    std::array<float, 2> resistance{Chance() * 200, Chance() * 200};
    for (const auto& [id, fighter] : m_arena.All()) {
        if (fighter.role == ERole::Outpost && fighter.side.team != m_commander.team)
            resistance[fighter.position.y > 0] += static_cast<float>(fighter.health);
    }
    return resistance[1] < resistance[0] ? 1.0f : -1.0f;
}

std::optional<Bot::Play> Bot::Place(uint8_t a_slot, Vec2 a_wish) const
{
    const CardType& card = *m_commander.hand[a_slot].card;
    // Tests the same formation that PlacesFor makes of the destination. It asks for the full
    // radius and for ground that pushes nobody aside, which is more than CheckPlaces does; the
    // population limit is left to Battle::Play.
    const auto fits = [&](Vec2 a_center) {
        for (int i = 0; i < card.count; ++i) {
            const Vec2 point = a_center + Arena::FormationOffset(i, card.count, card.fighter->radius);
            if (!m_zones.Allows(m_commander.team, point) || !m_arena.IsFree(point, card.fighter->radius) ||
                m_arena.Ground().PushOut(point, card.fighter->radius) != point)
                return false;
        }
        return true;
    };

    // Ever wider rings around the wish, each starting on the side of home.
    for (int ring = 0; ring < 12; ++ring) {
        // Ring 0 is the wish itself, the same in all directions, so one step is enough. With eight
        // steps on each of the other 11 rings, at most 89 points are tried before the bot gives
        // up.
        for (int step = 0; step < (ring == 0 ? 1 : 8); ++step) {
            const Vec2 point = a_wish - Direction(45.0f * step) * m_forward * static_cast<float>(ring);
            if (fits(point))
                return Play{a_slot, point};
        }
    }
    return std::nullopt;
}

} // namespace cb::server
