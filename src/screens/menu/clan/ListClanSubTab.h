// The page of the clan tab that searches for clans.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/ClanRecords.h"
#include "screens/menu/clan/ClanItem.h"
#include "screens/shared/ListRows.h"

namespace cb {

class InputField;
class LocalizedDropdown;
class Slider;

class ListClanSubTab : public Component {
public:
    static void Describe(Type<ListClanSubTab>& a_type);

    // Searches until a first answer has come; from then on the last results stay.
    void OnDisplay();
    void Search();
    void UpdateList(std::vector<ClanSummary> a_clans);

    Ref<InputField> clanNameInputField;
    Ref<Slider> levelMinSlider;
    Ref<Slider> membersMinSlider;
    Ref<LocalizedDropdown> regionDropdown;
    Ref<ClanItem> clanItemTemplate;
    Ref<Node> loadingCircle;
    Ref<Node> emptyNotice;

private:
    PooledRows<ClanItem> m_clanItems;
    bool m_isInit = false;
};

} // namespace cb
