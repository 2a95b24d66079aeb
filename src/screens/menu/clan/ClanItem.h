// One result of the clan search.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class ClanBlazonDisplayer;
class LocalizedText;
class Text;
struct ClanSummary;

class ClanItem : public Component {
public:
    static void Describe(Type<ClanItem>& a_type);

    // Must come before a click can open the right clan, as it sets the guid.
    void SetClan(const ClanSummary& a_clan);
    void OnItemClicked();

    Ref<ClanBlazonDisplayer> clanBlazonDisplayer;
    Ref<Text> clanName;
    Ref<LocalizedText> memberCount;
    Ref<Text> totalStar;

private:
    // The clan shown now; replaced whenever the row is filled again.
    std::string m_clanGuid;
};

} // namespace cb
