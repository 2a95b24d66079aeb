// A clan's emblem, name, figures and members.
#pragma once

#include "engine/scene/Component.h"
#include "screens/menu/clan/ClanMemberItem.h"
#include "screens/shared/ListRows.h"

namespace cb {

class Clan;
class ClanBlazonDisplayer;
class ClanMemberWindow;
class LocalizedText;
class Profile;
class ScrollView;
class Text;

class ClanInfoDisplayer : public Component {
public:
    static void Describe(Type<ClanInfoDisplayer>& a_type);

    // Null empties the block.
    void UpdateClanInfo(const std::shared_ptr<Clan>& a_clan);
    // Null before the first update and after one without a clan. The reference is to the member
    // itself, so the next update changes what it refers to.
    const std::shared_ptr<Clan>& DisplayedClan() const { return m_displayedClan; }

    Ref<ClanBlazonDisplayer> clanBlazonDisplayer;
    Ref<Text> clanName;
    Ref<Text> statText;
    Ref<ClanMemberItem> itemTemplate;
    Ref<ScrollView> scrollRect;
    Ref<ClanMemberWindow> clanMemberWindow;
    Ref<Text> totalStarText;
    Ref<LocalizedText> regionText;

private:
    // Filters its own copy of the list. Expects m_displayedClan to be set already.
    void ShowMembers(std::vector<std::shared_ptr<Profile>> a_members);

    // Shared ownership keeps the clan alive for as long as it is displayed.
    std::shared_ptr<Clan> m_displayedClan;
    // Looked up by the member's GUID.
    KeyedRows<ClanMemberItem> m_memberItems;
};

} // namespace cb
