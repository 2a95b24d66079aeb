// Income, and the playing of cards and boosters.
#include "tools/server/battle/Battle.h"

namespace cb::server {
namespace {

constexpr int64_t kDeployTime = 1000;
// Counts whatever stands in the arena under a team, outposts included, not only its troops.
constexpr size_t kPopulationLimit = 60;

// A client counts income and cooldowns on its own clock, which is never quite the server's.
constexpr float kIncomeTolerance = 0.15f;
constexpr int64_t kCooldownTolerance = 300;

// Those the request gives, when it gives one for each fighter; else a formation around its destination.
std::vector<Vec2> PlacesFor(const CardType& a_card, const cts_SpawnCard& a_request)
{
    // A spell lands at a single point, and CheckPlaces relies on finding it at the front of this
    // list.
    if (a_card.spell)
        return {a_request.spawnDestination};
    // These are taken as the client sent them, so CheckPlaces has to test each one. A list of any
    // other length is ignored as a whole: three positions for a card of four fighters lead to the
    // formation.
    if (std::ssize(a_request.positions) == a_card.count)
        return a_request.positions;

    std::vector<Vec2> places;
    for (int i = 0; i < a_card.count; ++i)
        places.push_back(a_request.spawnDestination + Arena::FormationOffset(i, a_card.count, a_card.fighter->radius));
    return places;
}

} // namespace

// Adds the share of a single tick, so it has to run once per tick. With a rate of 0.5, a factor of
// 1 and a boost of 1, a second brings 0.5 * 1 * (1 + 1) = 1 unit. What exceeds the maximum is
// lost.
void Battle::GrowIncome()
{
    for (Commander& commander : m_commanders) {
        const float gain = m_rules.incomeRate * commander.incomeFactor * (1 + m_incomeBoost) * kTickSeconds;
        commander.income = std::min(commander.income + gain, Commander::kMaxIncome);
    }
}

// Without a factor the old one stays. The player is told at once, since its client counts on from
// what it was last told.
void Battle::SetIncome(uint8_t a_player, int a_income, std::optional<float> a_factor)
{
    Commander& commander = m_commanders.at(a_player);
    commander.income = std::clamp(static_cast<float>(a_income), 0.0f, Commander::kMaxIncome);
    commander.incomeFactor = a_factor.value_or(commander.incomeFactor);
    TellIncome(commander, m_outbox);
}

void Battle::CloseZones(uint8_t a_team)
{
    m_zones.CloseAll(a_team);
    m_outbox.Send(m_zones.Enabled(a_team), Audience::Team(a_team));
}

void Battle::TellIncome(const Commander& a_commander, Outbox& a_outbox) const
{
    // The message holds whole units, so a fraction is told as the time at which the last whole one was reached.
    const float factor = a_commander.incomeFactor * (1 + m_incomeBoost);
    // Play can leave the income a little below zero, which is still told as 0 whole units. The
    // fraction is then negative and the time lies ahead: at -0.1, with 1 unit a second, it is 100
    // ms from now.
    const float whole = std::floor(std::max(a_commander.income, 0.0f));
    // At an income of 4.5 and 0.5 units a second, the fourth unit was reached 0.5 / 0.5 = 1 second
    // ago. A factor of 0 must not become a divisor, so the present time is told instead.
    const float seconds = factor > 0 ? (a_commander.income - whole) / (m_rules.incomeRate * factor) : 0;
    // Early on, the subtraction could fall below zero, which would wrap to a huge number in the
    // unsigned field.
    const int64_t since = std::max<int64_t>(m_arena.Now() - std::lround(seconds * 1000), 1);
    a_outbox.Send(
        stc_UpdateIncomeRecoveryFactor{
            {}, m_incomeBoost, factor, static_cast<uint8_t>(whole), static_cast<uint64_t>(since)},
        Audience::Player(a_commander.id));
}

// The tests come before the first change, so a refused request leaves income, cooldown and field
// as they were.
std::variant<std::vector<EntityId>, EErrorID> Battle::Play(uint8_t a_player, const cts_SpawnCard& a_request,
                                                           const std::function<bool()>& a_payBooster)
{
    if (!IsRunning())
        return EErrorID::MatchNotStarted;

    Commander& commander = m_commanders.at(a_player);
    const bool isBooster = a_request.type == 1;
    // Must be a reference, since the new cooldown is written back into the slot.
    std::vector<Commander::Slot>& slots = isBooster ? commander.boosters : commander.hand;
    if (a_request.type > 1 || a_request.cardSlotId >= slots.size())
        return EErrorID::InvalidCardID;

    Commander::Slot& slot = slots[a_request.cardSlotId];
    // A slot that is ready at 10000 can be played from 9700 on.
    if (m_arena.Now() + kCooldownTolerance < slot.readyAt)
        return EErrorID::CardNotAvailableYet;
    if (commander.income + kIncomeTolerance < static_cast<float>(slot.cost))
        return EErrorID::NotEnoughIncome;

    const std::vector<Vec2> places = PlacesFor(*slot.card, a_request);
    if (const auto error = CheckPlaces(slot, places))
        return *error;
    // Nothing below can refuse any more, so a booster is paid for only when it is also carried
    // out.
    if (isBooster && !a_payBooster())
        return EErrorID::NotEnoughIncome;

    // May end just below zero: an income of 2.9 passes for a cost of 3 and leaves -0.1, which
    // GrowIncome then makes up.
    commander.income -= static_cast<float>(slot.cost);
    slot.readyAt = m_arena.Now() + slot.cooldown;
    const std::vector<EntityId> made = Deploy(*slot.card, slot.side, places);
    // A spell makes no entities, so it adds nothing here, and its success is an empty list.
    commander.spawnedUnits += static_cast<uint32_t>(made.size());
    return made;
}

std::optional<EErrorID> Battle::CheckPlaces(const Commander::Slot& a_slot, const std::vector<Vec2>& a_places) const
{
    if (a_slot.card->spell) {
        const bool isOnField = m_arena.Ground().Bounds().Contains(a_places.front());
        return isOnField ? std::nullopt : std::optional(EErrorID::OutsideUsageRange);
    }

    for (const Vec2 place : a_places) {
        // The zone is checked first: it also turns away what is not a number.
        if (!m_zones.Allows(a_slot.side.team, place))
            return EErrorID::OutsideSpawnZone;
        // Units sort themselves out once they stand, and the client may not yet see the newest tower.
        if (!m_arena.IsFree(place, a_slot.card->fighter->IsBuilding() ? a_slot.card->fighter->radius / 2 : 0))
            return EErrorID::InsideObstacle;
    }

    const auto isAlly = [&](const auto& a_entry) { return a_entry.second.side.team == a_slot.side.team; };
    // The card counts as a whole: with 58 allies a card of two still fits, while one of three
    // would make 61 and is refused entirely.
    if (std::ranges::count_if(m_arena.All(), isAlly) + a_places.size() > kPopulationLimit)
        return EErrorID::PopMax;
    return std::nullopt;
}

std::vector<EntityId> Battle::Deploy(const CardType& a_card, const Allegiance& a_side,
                                     const std::vector<Vec2>& a_places)
{
    std::vector<EntityId> made;
    for (const Vec2 place : a_places) {
        if (a_card.spell)
            m_arena.Cast(*a_card.spell, a_side, place);
        else
            made.push_back(m_arena.Spawn(*a_card.fighter, a_side, place, kDeployTime).id);
    }
    return made;
}

// Only a stronghold of the other team can be rallied to; other requests are dropped without an
// answer.
void Battle::Rally(uint8_t a_player, EntityId a_building)
{
    const Fighter* building = m_arena.Find(a_building);
    if (!IsRunning() || !building || !building->IsStronghold() || building->side.team == m_commanders.at(a_player).team)
        return;
    m_arena.Rally(a_player, a_building);
    m_outbox.Send(stc_SetRallyPoint{{}, m_feed.TickIndex(), a_building}, Audience::Player(a_player));
}

void Battle::LetBotPlay(uint8_t a_player, int a_difficulty)
{
    // try_emplace leaves an existing entry alone, so without this a new difficulty would have no
    // effect.
    m_bots.erase(a_player);
    m_bots.try_emplace(a_player, a_difficulty, m_random(), m_commanders.at(a_player), m_arena, m_zones);
}

void Battle::RunBots()
{
    for (auto& [player, bot] : m_bots) {
        const std::optional<Bot::Play> play = bot.Think();
        if (!play)
            continue;
        // A bot passes the same checks as a client, and a refused play is dropped until it thinks
        // again. Play calls the function only for a booster, so an empty one will do for a card
        // from the hand.
        const auto outcome = Play(player, {.cardSlotId = play->slot, .spawnDestination = play->position}, {});
        if (const auto* made = std::get_if<std::vector<EntityId>>(&outcome))
            m_outbox.Send(stc_CardSpawn{{}, 0, play->slot, *made, play->position}, Audience::Player(player));
    }
}

// Goes straight to Deploy, so cost, cooldown, zones and population limit do not apply.
void Battle::Conjure(const CardType& a_card, uint8_t a_team, Vec2 a_position)
{
    Deploy(a_card, SideOf(a_team), PlacesFor(a_card, {.spawnDestination = a_position}));
}

void Battle::WipeTroops()
{
    for (const auto& [id, fighter] : m_arena.All()) {
        if (fighter.role == ERole::Troop)
            m_arena.Wear(id, fighter.health);
    }
}

} // namespace cb::server
