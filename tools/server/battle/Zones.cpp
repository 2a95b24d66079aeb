/*
 * Keeps one flat list of rectangles for both teams and answers from it where troops may be placed.
 * The constructor fixes shapes, flags and ids. After that only isOpen changes, through OpenLane
 * and CloseAll. Describe gives a team's zones and Enabled their current state, and the ids tie the
 * two together.
 */
#include "tools/server/battle/Zones.h"

#include "tools/server/battle/Fighter.h"

namespace cb::server {
namespace {

// Measured from the middle of the field, towards the enemy.
constexpr float kHomeFront = -1;
constexpr float kForwardFront = 6;

// A preview held against a zone's edge may land a rounding error outside it.
constexpr float kEdgeTolerance = 0.1f;

} // namespace

Zones::Zones(const Rect& a_field, EGoal a_goal)
{
    using enum ESpawnFlag;
    constexpr ESpawnFlag troops = Unit | Tower | BoosterUnit | BoosterTower;
    for (const uint8_t team : {0, 1}) {
        const auto add = [&](Vec2 a_from, Vec2 a_to, ESpawnFlag a_flags, bool a_isOpen) {
            // ForwardOf flips x for a team that faces the other way. The corners are sorted again
            // by min and max, since a factor of -1 turns -10..-1 into 10..1, and the second lane
            // below runs down from y = 0.
            const Vec2 mirror(ForwardOf(team), 1);
            const Rect rect{glm::min(a_from * mirror, a_to * mirror), glm::max(a_from * mirror, a_to * mirror)};
            // Ids run on across both teams: with EGoal::Conquer team 0 gets 1 to 4 and team 1 gets
            // 5 to 8.
            m_zones.push_back({static_cast<uint32_t>(m_zones.size() + 1), team, rect, a_flags, a_isOpen});
        };
        add(a_field.min, a_field.max, Spell | BoosterSpell, true);
        add(a_field.min, {kHomeFront, a_field.max.y}, troops, true);
        if (a_goal == EGoal::Conquer) {
            // The two lanes start closed and meet at y = 0, which is what lets OpenLane tell them
            // apart by sign.
            add({kHomeFront, 0}, {kForwardFront, a_field.max.y}, troops, false);
            add({kHomeFront, 0}, {kForwardFront, a_field.min.y}, troops, false);
        }
    }
}

bool Zones::Allows(uint8_t a_team, Vec2 a_point) const
{
    return std::ranges::any_of(m_zones, [&](const Zone& a_zone) {
        // The flag test matters because the open spell zone covers the whole field and would
        // otherwise admit troops anywhere.
        return a_zone.team == a_team && a_zone.isOpen && HasAll(a_zone.flags, ESpawnFlag::Unit) &&
               Rect{a_zone.rect.min - kEdgeTolerance, a_zone.rect.max + kEdgeTolerance}.Contains(a_point);
    });
}

void Zones::OpenLane(uint8_t a_team, Vec2 a_outpost)
{
    for (Zone& zone : m_zones) {
        // The product is positive when both lie on the same side of y = 0: an outpost at y = 3
        // opens the lane of positive y. One at exactly 0 opens nothing.
        if (zone.team == a_team && zone.rect.Center().y * a_outpost.y > 0)
            zone.isOpen = true;
    }
}

void Zones::CloseAll(uint8_t a_team)
{
    // Spell zones close too, not just those for troops.
    for (Zone& zone : m_zones)
        zone.isOpen = zone.isOpen && zone.team != a_team;
}

std::vector<stc_MatchData::ActionAreaData> Zones::Describe(uint8_t a_team) const
{
    std::vector<stc_MatchData::ActionAreaData> areas;
    for (const Zone& zone : m_zones) {
        if (zone.team == a_team) {
            areas.push_back({.actionAreaId = zone.id,
                             .position = zone.rect.Center(),
                             .ghostOrientation = a_team == 0 ? 0.0f : 180.0f,
                             .flags = zone.flags,
                             .teamColorIndex = a_team,
                             .rectangleAreaDataList = {{Vec2(0), zone.rect.Width(), zone.rect.Height()}}});
        }
    }
    return areas;
}

stc_UpdateEnabledActionAreas Zones::Enabled(uint8_t a_team) const
{
    stc_UpdateEnabledActionAreas update;
    for (const Zone& zone : m_zones) {
        if (zone.team == a_team)
            (zone.isOpen ? update.enabledActionAreaEntityIds : update.disabledActionAreaEntityIds).push_back(zone.id);
    }
    return update;
}

} // namespace cb::server
