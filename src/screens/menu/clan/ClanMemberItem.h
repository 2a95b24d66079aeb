// One member in a clan's ranking.
#pragma once

#include "screens/menu/player/PlayerRow.h"

namespace cb {

class LocalizedText;
class Profile;
class Text;

class ClanMemberItem : public PlayerRow {
public:
    static void Describe(Type<ClanMemberItem>& a_type);

    void SetProfile(uint32_t a_rank, const std::shared_ptr<Profile>& a_profile);
    void SetRank(uint32_t a_rank);
    void SetPoints(uint32_t a_points);
    uint32_t Points() const { return m_points; }

    Ref<Text> rankText;
    Ref<LocalizedText> role;
    Ref<Text> tchotcho;
    Ref<Node> ownMark; // Shown on the player's own row.

private:
    uint32_t m_points = 0;
};

} // namespace cb
