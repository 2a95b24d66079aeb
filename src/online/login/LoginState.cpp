/*
 * Gets the player logged in and changes state once both a valid API token and the gamedata are
 * there. Entering closes the server manager's connections and then starts connecting. The two
 * events can come in either order: both run the same check, and the later one passes it.
 */
#include "online/login/LoginState.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/modes/AbstractMode.h"
#include "core/panels/UIManager.h"
#include "gamelink/ServerManager.h"
#include "online/ApiManager.h"
#include "online/login/StartPanel.h"
#include "online/supervisor/NetDirector.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

void LoginState::Enter()
{
    AbstractState::Enter();
    Core::Instance().serverManager->CloseAllConnection();
    Connect();
}

void LoginState::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("OnApiTokenRetrieved", *this, &LoginState::LaunchMainMenuTabStateIfPossible);
    events.RegisterEvent("OnGamedataRetrieved", *this, &LoginState::LaunchMainMenuTabStateIfPossible);
    events.RegisterEvent("OnServerSelectedButton", *this, &LoginState::OnServerSelectedButton);
}

void LoginState::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void LoginState::Connect()
{
    // An empty guid means there is no user yet, so one is created instead of asking for the online
    // services.
    if (Self().Guid().empty())
        Api().RequestAPI(EApiRequest::CreateUser);
    else
        Core::Instance().netDirector->RequestOnlineServices();
}

void LoginState::LaunchMainMenuTabStateIfPossible()
{
    if (Api().HasValidApiToken() && Api().gamedata.IsLoaded())
        CurrentMode()->ChangeState("StoryState");
}

void LoginState::OnServerSelectedButton()
{
    // The panel only shows progress; connecting goes ahead without it.
    if (auto* panel = Core::Instance().uiManager->GetPanel<StartPanel>("StartPanel"))
        panel->ShowLoading();
    Connect();
}

} // namespace cb
