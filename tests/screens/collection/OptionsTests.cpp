/*
 * Shows the options panel for a linked account and checks that a player name with special
 * characters reaches the status text unchanged.
 */
#include "engine/services/DeviceServices.h"
#include "engine/services/Identity.h"
#include "online/account/AccountManager.h"
#include "screens/collection/options/OptionsPanel.h"
#include "tests/screens/collection/CollectionTest.h"

namespace cb {
namespace {

// A signed-in player whose name on the game service the game does not choose.
class NamedSignIn : public GameSignIn {
public:
    bool IsAuthenticated() const override { return true; }
    // Answers at once, inside the call, so no step is needed before the result is known.
    void Authenticate(EMode, Callback<bool> a_done) override { a_done(true); }
    void SignOut() override {}
    std::string IdToken() const override { return "token"; }
    std::string UserId() const override { return "42"; }
    // Holds what text code might act on: a colour tag, a "{0}" placeholder and a letter outside
    // ASCII.
    std::string UserName() const override { return "<color=red>{0}</color> Zoë"; }
    std::shared_ptr<const Sprite> UserPicture() const override { return nullptr; }
};

using Options = CollectionTest;

TEST_F(Options, TheNameOnTheGameServiceIsShownAsItIs)
{
    // The sign-in is replaced and the account linked before the panel is shown, since the status
    // is read from them.
    core().deviceServices->gameSignIn = std::make_unique<NamedSignIn>();
    core().accountManager->accountLinked = true;
    auto& options = Load<OptionsPanel>("OptionsPanel");
    core().uiManager->DisplayPanel(&options);
    Step();
    const std::string status = TextAt("OptionsPanel/Account/Status");
    // The tag and the "{0}" must still be there as typed, followed by the status words.
    EXPECT_TRUE(status.starts_with("<color=red>{0}</color> Zoë Signed in")) << status;
}

} // namespace
} // namespace cb
