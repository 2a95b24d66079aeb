/*
 * Gives the online tests a client that runs against a local test server, with recording panels in
 * place of the real screens. Boot builds the managers and panels, BeginLogin starts the login
 * state, and WaitUntilOnline steps the game until token, requests and notifier are ready; LogIn
 * runs the three in that order. Until drives the waiting, and Settle and Send build on it. Other
 * helpers set up faults, read the server's log, or take messages and popups off the screen.
 */
#include "tests/online/OnlineTest.h"

#include "core/localization/LocalizedText.h"
#include "core/modes/ModeManager.h"
#include "core/modes/StartMode.h"
#include "core/panels/UIManager.h"
#include "core/popups/FloatingMessage.h"
#include "core/popups/MessagePanel.h"
#include "core/popups/PopUpPanel.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"
#include "gamelink/EncryptionManager.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "online/OnlineServices.h"
#include "online/login/LoginState.h"
#include "online/notifier/WebSocketManager.h"
#include "online/rest/RequestTable.h"
#include "playerdata/PlayerDataManagers.h"

namespace cb {
namespace {

// Known by its name alone: the real one would bring the map and the tutorial with it.
struct StoryState : AbstractState {
    // Needs the pointer below to be set before the state is entered, which BeginLogin does.
    void Enter() override { ++*entries; }

    int* entries = nullptr;
};

void AddManagersUnderTest(ManagerTable& a_managers)
{
    AddPlayerDataManagers(a_managers);
    AddOnlineManagers(a_managers);
    a_managers.Add(EManager::Server, &Core::serverManager);
    a_managers.Add(EManager::Encryption, &Core::encryptionManager);
    // The packet manager is built from the server manager, which must exist by then, so its entry
    // comes after that one.
    a_managers.Add(EManager::Packet, &Core::packetManager,
                   [](Core& a_core) { return std::make_unique<PacketManager>(*a_core.serverManager); });
}

} // namespace

OnlineTest::OnlineTest()
{
    // The server has to be up by now, as its address is read here; both addresses of the
    // configuration lead to it.
    config.prod = {server.Address(), server.Address()};
    config.deviceServices = "sandbox";
}

void OnlineTest::Boot()
{
    StartOffline(AddManagersUnderTest);
    // The real message panel is loaded, since TakeMessages reads the texts from it.
    core().uiManager->LoadPanel("MessagePanel");
    core().uiManager->DisplayPanel("MessagePanel");
    // Panels are registered under these names, so a name must match the one the code under test
    // asks for. They share one record, which keeps calls to different panels in the order they
    // came.
    for (const char* name :
         {"CardInfoPopupPanel", "ClanInfoPopupPanel", "ClanTabPanel", "MainMenuTabPanel", "MatchDetailPopupPanel",
          "RewardCalendarPanel", "RewardPanel", "StoryPanel", "TimelinePanel"}) {
        auto& panel = Stage::Current().Root().CreateChild(name).Add<RecordingPanel>();
        panel.record = &screens;
        core().uiManager->RegisterPanel(panel);
    }
}

void OnlineTest::BeginLogin()
{
    Node& scene = Stage::Current().Scene().CreateChild("Menus");
    auto& mode = scene.Add<StartMode>();
    auto& story = scene.Add<StoryState>();
    story.entries = &storyEntries;
    mode.startState = &scene.Add<LoginState>();
    mode.statesRef = {mode.startState, &story};
    // Comes last, because entering the mode starts the login and the states have to be wired up by
    // then.
    mode.Enter();
}

void OnlineTest::LogIn()
{
    Boot();
    BeginLogin();
    WaitUntilOnline();
    // Drops what the login itself showed, so that a test sees the calls it caused. The count of
    // story entries is kept.
    screens = {};
}

void OnlineTest::LogInAs(std::string_view a_arrangement)
{
    Server("arrange", a_arrangement);
    LogIn();
}

void OnlineTest::WaitUntilOnline()
{
    Until([] {
        return Api().HasValidApiToken() && Api().IsIdle() &&
               core().webSocketManager->GetWebSocketStatus("notifier") == EWebSocketState::Open;
    });
}

void OnlineTest::Until(const std::function<bool()>& a_condition)
{
    // A condition may take what it finds, so it is not asked again once it has held.
    bool held = false;
    // Throws instead of noting a failure, because the lines after a wait rely on its outcome and
    // must not run without it.
    if (!StepUntil([&] { return held = held || a_condition(); }))
        throw std::runtime_error("what the test waits for did not happen");
}

void OnlineTest::Settle()
{
    Until([] { return Api().IsIdle(); });
}

void OnlineTest::Send(EApiRequest a_kind, ApiPath a_path, ApiFields a_fields)
{
    // Expects the request to be accepted; a test that wants a refusal calls RequestAPI itself.
    EXPECT_TRUE(Api().RequestAPI(a_kind, std::move(a_path), std::move(a_fields)));
    Settle();
}

void OnlineTest::Fault(EApiRequest a_kind, int a_status, const std::string& a_body)
{
    // A status of 0 stands for a connection that is hung up, and it lasts until the faults are
    // cleared. Any other status is answered once, after which the server answers normally.
    server.Control("fault", Value::MakeObject({{"operation", GetRequestDefinition(a_kind)->name},
                                               {"status", a_status},
                                               {"body", a_body},
                                               {"hangUp", a_status == 0},
                                               {"count", a_status == 0 ? -1 : 1}}));
}

int64_t OnlineTest::Count(const std::string& a_operation) const
{
    // Counts since the log was last cleared by forgetRequests, or since the server began.
    return server.Control("requests", Value::MakeObject({{"operation", a_operation}}))["count"].AsInteger();
}

std::string OnlineTest::Describe(const Value& a_request)
{
    std::string text = a_request["method"].AsString() + ' ' + a_request["path"].AsString();
    // Fields follow the path as name=value, so a nickname of Ada adds " nickname=Ada".
    for (const auto& [name, value] : a_request["fields"].AsObject())
        text += ' ' + name + '=' + value.AsString();
    return text;
}

std::vector<std::string> OnlineTest::TakeMessages()
{
    std::vector<std::string> texts;
    for (FloatingMessage* message :
         core().messageManager->messagePanel->GetNode().GetAllInChildren<FloatingMessage>()) {
        if (message->Message().empty())
            continue;
        // The text is copied and the manager told before the node is destroyed, so that neither is
        // left with a message that is gone.
        texts.push_back(message->Message());
        core().messageManager->RemoveFloatingMessage(*message);
        message->GetNode().Destroy();
    }
    Step();
    return texts;
}

std::string OnlineTest::TakePopup()
{
    PopUpPanel& popup = *core().popupPanel;
    if (!popup.popupContainer->IsActive())
        return {};
    // Hiding the popup makes the next call return an empty text until a popup is shown again. The
    // key is returned and not the translated text, so tests do not depend on the language.
    popup.popupContainer->SetActive(false);
    return popup.message->GetKey();
}

bool OnlineTest::IsBannerShown()
{
    return core().popupPanel->networkErrorContainer->IsActive();
}

} // namespace cb
