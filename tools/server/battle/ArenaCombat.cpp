// Blows, shots and spells.
#include "tools/server/battle/Arena.h"

namespace cb::server {
namespace {

// Every attack animation is drawn to these times.
constexpr int64_t kWindUp = 300;
constexpr int64_t kSwing = 700;

constexpr float kRageDamage = 1.3f;

// Spells alone must not be enough to win.
constexpr float kSpellShareOnStrongholds = 0.3f;

// Larger units are not thrown about.
constexpr float kHeavyRadius = 0.6f;

} // namespace

// Needs a swing under way, since swingStartedAt is read without a check. The blow falls on the
// first tick at or past the wind-up, and the rest of the swing only holds the fighter until the
// animation is done.
void Arena::ContinueSwing(Fighter& a_fighter)
{
    const int64_t elapsed = m_now - *a_fighter.swingStartedAt;
    if (!a_fighter.hasStruck && elapsed >= kWindUp) {
        // Marked before the lookup, so a target that fell during the wind-up costs the fighter its
        // blow and is not looked for again.
        a_fighter.hasStruck = true;
        if (const Fighter* target = Find(a_fighter.target))
            Strike(a_fighter, *target);
    }
    // A swing begun at 1000 ends at 1700, or already at 1500 if the next one is due then. Without
    // the second test a fast attacker would be held to the full animation. It is never cleared
    // before the blow.
    if (a_fighter.hasStruck && (elapsed >= kSwing || m_now >= a_fighter.nextSwingAt))
        a_fighter.swingStartedAt.reset();
}

// Deals no damage itself: it queues an Impact that Land resolves later. Side, rage and charge are
// fixed here, so a shot keeps its force even if the rage ends or the shooter falls while it flies.
void Arena::Strike(Fighter& a_fighter, const Fighter& a_target)
{
    const AttackType& attack = *a_fighter.type->attack;
    Impact impact{.at = m_now,
                  .attack = &attack,
                  .side = a_fighter.side,
                  .target = a_target.id,
                  .origin = a_fighter.position,
                  .position = a_target.position,
                  .factor = a_fighter.side.strength * (a_fighter.ragingUntil > m_now ? kRageDamage : 1),
                  .heals = a_target.side.team == a_fighter.side.team};

    // Walk adds up walkedFor. Every strike sets it back to zero, charged or not, so a fresh run-up
    // is needed for the next bonus.
    if (const auto& charge = a_fighter.type->charge; charge && a_fighter.walkedFor >= charge->runUp)
        impact.factor *= charge->damageFactor;
    a_fighter.walkedFor = 0;

    if (!attack.shot.empty()) {
        const Vec2 toward = Normalized(a_target.position - a_fighter.position);
        const Vec2 muzzle = a_fighter.position + toward * 0.5f + Vec2(0, attack.shotHeight);
        const float seconds = glm::distance(muzzle, a_target.position) / attack.shotSpeed;
        // Flight is rounded to whole ticks and takes at least two: a distance worth 0.4 ticks
        // still takes 2.
        const int64_t flight = std::max(std::lround(seconds / kTickSeconds), 2L) * kTickDuration;
        impact.at += flight;

        // What explodes is lobbed at a spot, which a quick unit may have left by then. Anything else follows.
        if (attack.impact.empty()) {
            m_feed.ShotAt(attack.shot, flight, muzzle, a_target);
        } else {
            m_feed.ShotTo(attack.shot, flight, muzzle, a_target.position);
            // Fighter ids start at 20, so 0 matches nobody and Land falls back on the position
            // stored at launch.
            impact.target = 0;
        }
    }
    m_impacts.push_back(impact);
}

// A target that still lives is hit where it stands now. If it is gone, splash still bursts at the
// stored position, while a blow without splash strikes no one.
void Arena::Land(const Impact& a_impact)
{
    const AttackType& attack = *a_impact.attack;
    Fighter* target = Find(a_impact.target);
    const Vec2 center = target ? target->position : a_impact.position;
    if (!attack.impact.empty())
        m_feed.Effect(attack.impact, center);

    std::vector<Fighter*> struck;
    if (attack.splash > 0)
        struck = Within(center, attack.splash, a_impact.heals ? a_impact.side.team : OpponentOf(a_impact.side.team));
    else if (target)
        struck = {target};

    for (Fighter* fighter : struck) {
        if (a_impact.heals) {
            // Tested for each one struck, so the splash of an attack that cannot target flyers
            // passes under those inside its circle.
            Heal(*fighter, static_cast<float>(attack.healing) * a_impact.factor);
        } else if (!fighter->type->flying || attack.targets == ETargets::All) {
            const EDamageType kind = attack.splash > 0 ? EDamageType::Aoe : attack.hit;
            Hurt(*fighter, static_cast<float>(attack.damage) * a_impact.factor, a_impact.side, kind, a_impact.origin);
            Stun(*fighter, attack.stun);
        }
    }
}

// The spell type is kept by pointer until the last pulse, so it must outlive the cast. Nothing is
// struck before the delay is over.
void Arena::Cast(const SpellType& a_spell, const Allegiance& a_side, Vec2 a_position)
{
    m_spells.push_back({&a_spell, a_side, a_position, m_now + a_spell.delay});
    if (a_spell.duration > 0)
        m_feed.LastingEffect(a_spell.visual, a_position, a_spell.delay + a_spell.duration);
    // The fort is only where the shot is drawn from; without one the spell still takes effect.
    if (const Fighter* fort = FortOf(a_side.team); fort && !a_spell.shot.empty())
        m_feed.ShotTo(a_spell.shot, a_spell.delay, fort->position + Vec2(0, 1), a_position);
}

void Arena::Pulse(ActiveSpell& a_spell)
{
    const SpellType& type = *a_spell.type;
    // Moved on before anyone is afflicted, because Afflict measures the slow from the time of the
    // next pulse.
    a_spell.nextPulseAt += type.pulse;
    ++a_spell.pulsesDone;

    std::vector<Fighter*> victims = Within(a_spell.position, type.radius, OpponentOf(a_spell.side.team));
    if (type.strongestOnly && !victims.empty()) {
        // Pairs compare their first part first and true ranks above false, so a unit with 100
        // health is chosen before a fort with 3000. Health decides only between two of the same
        // kind.
        const auto worth = [](const Fighter* a_fighter) {
            return std::pair(!a_fighter->IsStronghold(), a_fighter->health);
        };
        victims = {std::ranges::max(victims, {}, worth)};
        // The spell moves to its victim, so the effects and the circle for allies below, and the
        // search of a later pulse, are centred there.
        a_spell.position = victims.front()->position;
    }

    if (type.duration == 0)
        m_feed.Effect(type.visual, a_spell.position);
    if (!type.pulseEffect.empty()) {
        // Each pulse turns by another 137 and alternates between 0.6 and 0.3 of the radius, which
        // keeps successive effects from piling up on one spot.
        const Vec2 scatter = Direction(static_cast<float>(a_spell.pulsesDone) * 137) * type.radius;
        m_feed.Effect(type.pulseEffect, a_spell.position + scatter * (a_spell.pulsesDone % 2 ? 0.6f : 0.3f));
    }
    if (type.shake > 0)
        m_feed.Shake(type.shake, a_spell.position);

    for (Fighter* victim : victims)
        Afflict(*victim, a_spell);
    for (Fighter* ally : Within(a_spell.position, type.radius, a_spell.side.team)) {
        Heal(*ally, static_cast<float>(type.healing) * a_spell.side.strength);
        // The later end wins, so a short rage never cuts a long one. A spell without rage gives at
        // most the present time, which Strike does not count as raging.
        if (!ally->type->IsBuilding())
            ally->ragingUntil = std::max(ally->ragingUntil, m_now + type.rage);
    }
}

void Arena::Afflict(Fighter& a_victim, const ActiveSpell& a_spell)
{
    const SpellType& type = *a_spell.type;
    if (type.slow > 0) {
        // What lies on the ground does not reach those above it.
        if (a_victim.type->flying)
            return;
        a_victim.slow = type.slow;
        // Reaches two ticks past the next pulse, so the slow does not lapse between pulses and
        // wears off soon after the victim leaves the circle.
        a_victim.slowedUntil = a_spell.nextPulseAt + 2 * kTickDuration;
    }

    // At strength 1, a spell of 500 damage takes 150 from a stronghold.
    const float share = a_victim.IsStronghold() ? kSpellShareOnStrongholds : 1;
    Hurt(a_victim, static_cast<float>(type.damage) * a_spell.side.strength * share, a_spell.side, EDamageType::Aoe,
         a_spell.position);
    Stun(a_victim, type.stun);
    if (a_victim.type->radius < kHeavyRadius)
        a_victim.position += Normalized(a_victim.position - a_spell.position) * type.knockback;
}

// Measures to the edge of the body: a radius of 2 finds a fighter of radius 0.5 up to 2.5 away.
// The pointers lead into m_fighters and hold only until a fighter is removed.
std::vector<Fighter*> Arena::Within(Vec2 a_center, float a_radius, uint8_t a_team)
{
    std::vector<Fighter*> found;
    for (auto& [id, fighter] : m_fighters) {
        if (fighter.side.team == a_team && fighter.IsAlive() &&
            glm::distance(fighter.position, a_center) <= a_radius + fighter.type->radius)
            found.push_back(&fighter);
    }
    return found;
}

void Arena::Hurt(Fighter& a_victim, float a_amount, const Allegiance& a_by, EDamageType a_kind, Vec2 a_from)
{
    // Returning here also leaves lastAttacker alone, so a spell that does no damage earns no
    // credit for a later kill.
    if (a_amount <= 0)
        return;
    a_victim.health = std::max(0, a_victim.health - static_cast<int>(std::lround(a_amount)));
    a_victim.lastAttacker = a_by.owner;
    m_feed.HealthChanged(a_victim, EDamageType::Damage | a_kind, AngleOf(a_from - a_victim.position));
}

void Arena::Wear(EntityId a_id, int a_amount)
{
    if (Fighter* fighter = Find(a_id)) {
        fighter->health = std::max(0, fighter->health - a_amount);
        // Forgets the last attacker, so that Battle::Mourn counts a death by wear for nobody.
        fighter->lastAttacker.reset();
        m_feed.HealthChanged(*fighter, EDamageType::Decay, 0);
    }
}

void Arena::Heal(Fighter& a_patient, float a_amount)
{
    if (a_amount <= 0 || a_patient.type->IsBuilding() || a_patient.health == a_patient.maxHealth)
        return;
    a_patient.health = std::min(a_patient.maxHealth, a_patient.health + static_cast<int>(std::lround(a_amount)));
    m_feed.HealthChanged(a_patient, EDamageType::Heal, 0);
}

void Arena::Stun(Fighter& a_victim, int64_t a_duration) const
{
    if (a_duration == 0 || a_victim.type->IsBuilding())
        return;
    a_victim.stunnedUntil = std::max(a_victim.stunnedUntil, m_now + a_duration);
    // A blow not yet struck is lost with the swing, and the run-up for a charge starts over. Shots
    // already queued still land.
    a_victim.swingStartedAt.reset();
    a_victim.walkedFor = 0;
}

} // namespace cb::server
