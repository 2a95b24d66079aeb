// Every match that the server runs a queue for, whatever its league, in a fixed set of slots.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class PvpPanel_Item;

class PvpPanel : public UIPanel {
public:
    static void Describe(Type<PvpPanel>& a_type);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void UpdateMatches();
    // The slot is remembered between runs. Nothing changes while the player waits in a queue.
    void MatchSelected(int a_index);
    void Close() { HideSelf(); }

    Ref<Node> loadingObj;
    Ref<Node> launchBtnObj;
    Ref<Node> matchesContainer;
    std::vector<Ref<PvpPanel_Item>> matchItems;

private:
    void MarkSelectedMatch();

    int m_filledSlots = 0;
    bool m_isInit = false;
};

} // namespace cb
