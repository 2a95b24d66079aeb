// What the players see while the match waits for them: what it is about, and who is there.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AnchoredRect;
class GameLobbyPanel_PlayerSlot;
class LocalizedText;
class MatchInfoDisplayer;

class GameLobbyPanel : public UIPanel {
public:
    static void Describe(Type<GameLobbyPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    Ref<LocalizedText> title;
    Ref<MatchInfoDisplayer> matchInfoDisplayer;
    std::vector<Ref<AnchoredRect>> matchInfoDisplayerLayouts;
    Ref<GameLobbyPanel_PlayerSlot> slotTemplate;

private:
    void UpdateGameLobbyMatchInfo();
    void TeamManager_PlayerStatusUpdated();
    GameLobbyPanel_PlayerSlot& SlotAt(size_t a_index);

    std::vector<Ref<GameLobbyPanel_PlayerSlot>> m_slots;
};

} // namespace cb
