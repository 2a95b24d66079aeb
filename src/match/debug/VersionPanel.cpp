/*
 * Keeps the match id and the two versions as ready-made lines and rebuilds the whole text from
 * them, so they may arrive in any order. The setters work whether or not the panel is shown.
 * OnDisplay fills in what Core already knows, draws once, and then listens for the refresh event
 * until OnHide.
 */
#include "match/debug/VersionPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "gamelink/ServerManager.h"

namespace cb {

namespace {

constexpr std::string_view kRefreshEvent = "RefreshVersionPanel";

} // namespace

void VersionPanel::Describe(Type<VersionPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Required("infoText", &VersionPanel::infoText);
}

void VersionPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    const Core& core = Core::Instance();
    appVersionStr = "App Version: " + core.config.appVersion;
    // What came before the panel was shown.
    if (serverVersionStr.empty() && !core.config.serverVersion.empty())
        serverVersionStr = "Server Version: " + core.config.serverVersion;
    if (matchGuidStr.empty() && core.playerManager && !core.playerManager->matchGuid.empty())
        matchGuidStr = "MatchGuid: " + core.playerManager->matchGuid;
    RefreshVersionPanel();
    core.eventManager->RegisterEvent(kRefreshEvent, *this, &VersionPanel::RefreshVersionPanel);
}

void VersionPanel::OnHide()
{
    UIPanel::OnHide();
    // Takes the same name, object and method as the registration in OnDisplay, so the two calls
    // must be changed together.
    Core::Instance().eventManager->UnregisterEvent(kRefreshEvent, *this, &VersionPanel::RefreshVersionPanel);
}

void VersionPanel::SetServerVersion(const std::string& a_version)
{
    serverVersionStr = "Server Version: " + a_version;
    RefreshVersionPanel();
}

void VersionPanel::SetMatchGuid(const std::string& a_guid)
{
    matchGuidStr = "MatchGuid: " + a_guid;
    RefreshVersionPanel();
}

void VersionPanel::RefreshVersionPanel()
{
    // Each server's entry ends with its own line break and the format adds another, so a blank
    // line separates the list from the match id. A value not yet known leaves its line empty.
    std::string servers;
    for (const auto& server : Core::Instance().serverManager->GetAllServerObjects())
        servers += Format("({0}) - {1} : {2}\n", ToString(server->serverType), server->adress, server->port);
    infoText->SetLiteral(Format("{0}\n{1}\n{2}\n{3}", servers, matchGuidStr, appVersionStr, serverVersionStr));
}

} // namespace cb
