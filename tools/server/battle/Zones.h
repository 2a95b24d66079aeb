// Where each team may play its cards.
#pragma once

#include "gamelink/protocol/MatchDataMessage.h"
#include "gamelink/protocol/WorldMessages.h"
#include "tools/server/battle/BattleData.h"

namespace cb::server {

class Zones {
public:
    Zones(const Rect& a_field, EGoal a_goal);

    // Whether a unit or a tower of the team may stand there. Spells go anywhere on the field.
    bool Allows(uint8_t a_team, Vec2 a_point) const;

    // Lets the team deploy in front of a fallen enemy outpost.
    void OpenLane(uint8_t a_team, Vec2 a_outpost);
    void CloseAll(uint8_t a_team);

    std::vector<stc_MatchData::ActionAreaData> Describe(uint8_t a_team) const;
    stc_UpdateEnabledActionAreas Enabled(uint8_t a_team) const;

private:
    struct Zone {
        uint32_t id;
        uint8_t team;
        Rect rect;
        ESpawnFlag flags;
        bool isOpen;
    };

    std::vector<Zone> m_zones;
};

} // namespace cb::server
