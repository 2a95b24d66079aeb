// Lists the game-server connections, the match and the versions of the app and of the server, for a developer.
#pragma once

#include "core/panels/UIPanel.h"
#include "match/DeveloperViews.h"
#include "match/players/PlayerManager.h"

namespace cb {

class Text;

class VersionPanel : public UIPanel, public ServerVersionView, public MatchGuidView {
public:
    static void Describe(Type<VersionPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;

    void SetServerVersion(const std::string& a_version) override;
    void SetMatchGuid(const std::string& a_guid) override;
    void RefreshVersionPanel();

    Ref<Text> infoText;
    std::string matchGuidStr;
    std::string appVersionStr;
    std::string serverVersionStr;
};

} // namespace cb
