// Offers another match when the queue for the chosen one is slow.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/TempStorage.h"

namespace cb {

class MainMenu_MatchItem;

class FallbackMatchPopupPanel : public UIPanel {
public:
    static void Describe(Type<FallbackMatchPopupPanel>& a_type);

    void RegisterEvents() override;
    void UnregisterEvents() override;

    void SetMatchItem(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo);
    void AcceptFallbackMatch();
    void DeclineFallbackMatch() { HideSelf(); }
    void DisplayMatchInfo();

    Ref<MainMenu_MatchItem> matchItem;
};

} // namespace cb
