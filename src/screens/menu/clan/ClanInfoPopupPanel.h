// Shows any clan, and offers to join it.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/SocialViews.h"

namespace cb {

class Clan;
class ClanInfoDisplayer;

class ClanInfoPopupPanel : public UIPanel, public ClanInfoView {
public:
    static void Describe(Type<ClanInfoPopupPanel>& a_type);
    // Shows the pop-up, which waits for the server's answer.
    static void Open(const std::string& a_clanGuid);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void SetloadingState(bool a_isLoading);
    void UpdateClanInfo(const std::shared_ptr<Clan>& a_clan) override;
    void OnJoinClanButton();
    void ClosePopup() { HideSelf(); }

    Ref<Node> loadingObj;
    Ref<ClanInfoDisplayer> clanInfoDisplayer;
    Ref<Node> joinClanButton;

private:
    void OnClanJoined();
};

} // namespace cb
