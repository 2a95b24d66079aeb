// The online services against the real development server, with recording panels in place of the screens.
#pragma once

#include "engine/base/Json.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "tests/online/RecordingPanel.h"
#include "tests/support/GameTest.h"
#include "tools/harness/ServerProcess.h"

#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cb {

class OnlineTest : public GameTest {
protected:
    using enum EApiRequest;

    OnlineTest();
    ~OnlineTest() override { Quit(); }

    // Ends the previous run, and goes as far as the menus' door.
    void Boot();
    // Enters the login state.
    void BeginLogin();
    // Both, then waits until the synchronisation is over and the notifier open.
    void LogIn();
    // With an account in that state; see "arrange" in docs/server.md.
    void LogInAs(std::string_view a_arrangement);
    void WaitUntilOnline();

    void Until(const std::function<bool()>& a_condition);
    // Waits for every request in flight, and for those that their answers make.
    void Settle();
    void Send(EApiRequest a_kind, ApiPath a_path = {}, ApiFields a_fields = {});
    // Has the server answer the next request of that kind in its place; status 0 hangs up.
    void Fault(EApiRequest a_kind, int a_status, const std::string& a_body = "");

    Value Server(const std::string& a_command, std::string_view a_json = "{}") const
    {
        return server.Control(a_command, ParseJson(a_json));
    }
    int64_t Count(const std::string& a_operation) const;
    // "POST /v1/bugs description=x"
    static std::string Describe(const Value& a_request);

    // Each gives what has been shown since it was last called: the floating messages, and the pop-up's message key.
    std::vector<std::string> TakeMessages();
    std::string TakePopup();
    std::vector<std::string> TakeCalls() { return std::exchange(screens.calls, {}); }
    static bool IsBannerShown();

    harness::ServerProcess server;
    RecordingPanel::Record screens;
    int storyEntries = 0;
};

} // namespace cb
