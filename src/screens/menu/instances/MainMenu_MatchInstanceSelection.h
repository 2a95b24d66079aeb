// The open custom matches, asked for again and again while it shows, and the way into one of them.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

namespace cb {

class MainMenu_MatchInstanceItem;

class MainMenu_MatchInstanceSelection : public Component {
public:
    static void Describe(Type<MainMenu_MatchInstanceSelection>& a_type);

    // It stays hidden while the player waits in a queue.
    void Display(bool a_value);
    // Until it is shown again.
    void StopRetrieveMatchInstances() { m_polling.Stop(); }
    // The selection stays on its match for as long as that is listed.
    void UpdateMatchInstances(const std::vector<MatchInstance>& a_instances);
    // Null selects nothing.
    void OnMatchInstanceSelected(MainMenu_MatchInstanceItem* a_item);
    void OnLaunchSelectedMatchInstance();

    Ref<MainMenu_MatchInstanceItem> itemTemplate;
    Ref<Node> emptyObj;

private:
    void OnEnable() override { m_polling = StartTask(Poll()); }
    Task Poll();

    TaskHandle m_polling;
    std::vector<Ref<MainMenu_MatchInstanceItem>> m_items;
    Ref<MainMenu_MatchInstanceItem> m_selectedMatchInstanceItem;
};

} // namespace cb
