/*
 * Plays sign-in, purchases, videos, sharing and notifications through the sandbox's device
 * services, and checks what the player, the game server and the store are left with. A test makes
 * a request, Answer taps a button of the sandbox's sheet in the player's place, and the outcome is
 * read from popups, the player's data or the server's books. Preferences and pending purchases
 * outlast a LogIn, so a second one in a test stands for a restart of the game.
 */
#include "core/EventManager.h"
#include "core/popups/PopUpPanel.h"
#include "engine/services/sandbox/SandboxMedia.h"
#include "engine/services/sandbox/SandboxStore.h"
#include "online/account/AccountManager.h"
#include "online/account/FacebookManager.h"
#include "online/notifications/NotificationsManager.h"
#include "online/purchases/IAPManager.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/shop/ShopManager.h"
#include "tests/online/OnlineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EResponse = PopUpPanel::EResponse;

struct Device : OnlineTest {
    void Answer(const std::string& a_button)
    {
        // Tests call this straight after a request, with no frame in between, so the sheet gets
        // one before the tap.
        Step();
        Tap("SandboxSheet/Frame/Body/" + a_button);
        Settle();
    }

    void Link()
    {
        Account().LinkAccount(AccountManager::EStep::Continue);
        // A user who is still signed in, as after StartOver, is not asked again, and there would
        // be no button to tap.
        if (!Account().IsConnected())
            Answer("Accept");
        Settle();
    }

    // The sandbox's user stays signed in, but the device holds a new game account.
    void StartOver()
    {
        // Without the guid the next login makes a new account; without the link flag it does not
        // log in as the linked one.
        Prefs().DeleteKey("PlayerGUID");
        Prefs().DeleteKey("LinkWithStoreAccount");
        LogIn();
    }

    void Buy(const std::string& a_product)
    {
        // Put up as the shop would have it, so that IsWaiting notices a purchase that ends without
        // taking it down.
        core().popupPanel->DisplayLoadingPopup(true, "KEY_GENERIC_LOADING");
        core().shopManager->BuyItem(a_product, "");
    }

    static bool IsWaiting()
    {
        return core().popupPanel->loadingPopupContainer->IsActive() || core().shopManager->IsPurchaseInProgress();
    }
    static AccountManager& Account() { return *core().accountManager; }
    // The fields of the latest login request as the server got them, which show whether it carried
    // a store token.
    Value LastLogin() const { return Server("requests", R"({"operation": "RetrieveApiToken"})")["last"]["fields"]; }
};

TEST_F(Device, ALinkedAccountLogsInThroughTheGamesServiceUntilItSignsOut)
{
    LogIn();
    Account().LinkAccount(AccountManager::EStep::Continue);
    Answer("Decline");
    EXPECT_FALSE(Account().tryToLink);
    Link();
    // One message for the declined attempt and one for the accepted, in that order.
    EXPECT_THAT(TakeMessages(),
                ElementsAre(Loc("KEY_OPTIONS_LINK_ACCOUNT_FAIL"), Loc("KEY_OPTIONS_LINK_ACCOUNT_SUCCESS")));
    EXPECT_EQ(Server("books")["storeUser"].AsString(), Account().GetUserId());
    EXPECT_TRUE(Account().LoadProfilPicture());

    // A renewal while linked must send a request too.
    Api().RevokeApiToken();
    WaitUntilOnline();
    EXPECT_TRUE(LastLogin().Has("googleToken"));
    LogIn();
    EXPECT_TRUE(Account().accountLinked);

    Account().UnlinkAccount();
    // The flag is cleared by the unlinking, so this login must go without the token.
    LogIn();
    EXPECT_FALSE(LastLogin().Has("googleToken"));
    EXPECT_EQ(Prefs().GetInt("LinkWithStoreAccount"), 0);
}

TEST_F(Device, ASignInThatOwnsAnotherGameLoadsItOrMovesOnThePlayersWord)
{
    LogInAs(R"({"clan": "Rustlers"})");
    const std::string first = Self().Guid();
    Link();
    StartOver();
    core().chatManager->SendMessage("from the second account");
    // Given to the first account while the second is playing, so that finding 4242 later proves
    // which game was loaded.
    Server("arrange", R"({"account": 1, "thune": 4242})");

    Link();
    EXPECT_EQ(TakePopup(), "KEY_OPTIONS_ALREADY_LINKED");
    // The popup has three ways out. Close gives up the link, Valid loads the game that owns the
    // sign-in, and Cancel, tried further down, keeps the current game.
    core().popupPanel->PopupAction(EResponse::Close);
    EXPECT_FALSE(Account().tryToLink);
    Link();
    core().popupPanel->PopupAction(EResponse::Valid);
    // Checked before the new login is through: the second account's messages must go at once.
    EXPECT_THAT(core().chatManager->Messages(), IsEmpty());
    WaitUntilOnline();
    EXPECT_EQ(Self().Guid(), first);
    EXPECT_EQ(Self().thune, 4242u);
    EXPECT_TRUE(Account().accountLinked);
    // The server must also see the account that was left go offline.
    Until([&] { return !Server("books", R"({"account": 2})")["online"].AsBool(); });

    StartOver();
    Link();
    core().popupPanel->PopupAction(EResponse::Cancel);
    // Taking the sign-in from another game needs a second yes. Only then do the books show it
    // under account 3, the one made by the latest StartOver.
    EXPECT_EQ(TakePopup(), "KEY_OPTIONS_LINK_CONFIRMATION");
    core().popupPanel->PopupAction(EResponse::Valid);
    Settle();
    EXPECT_EQ(Server("books", R"({"account": 3})")["storeUser"].AsString(), Account().GetUserId());
}

TEST_F(Device, ATransactionIsConfirmedOnlyOnceTheServerHasAcceptedItsReceipt)
{
    LogIn();
    const uint32_t mojo = Self().mojo;
    EXPECT_TRUE(core().shopManager->GetShopProduct("MojoPouch")->product);
    Buy("MojoPouch");
    Answer("Decline");
    EXPECT_THAT(TakeMessages(), ElementsAre("The purchase failed (cancelled)."));
    EXPECT_FALSE(IsWaiting());

    // The store has taken the payment both times, but the server turns the receipt down. The
    // player gets nothing yet, and each purchase stays pending, which makes two; the declined one
    // left none.
    for (const int status : {402, 500}) {
        Fault(ProcessProductIAP, status);
        Buy("MojoPouch");
        Answer("Accept");
        EXPECT_THAT(TakeMessages(), ElementsAre(fmt::format("The purchase failed (A{}).", status)));
        EXPECT_FALSE(IsWaiting());
    }
    EXPECT_EQ(Self().mojo, mojo);
    EXPECT_EQ(SandboxStore::PendingPurchases().size(), 2u);

    // The store delivers both again at the next start.
    LogIn();
    EXPECT_THAT(SandboxStore::PendingPurchases(), IsEmpty());
    Buy("MojoPouch");
    Answer("Accept");
    EXPECT_FALSE(IsWaiting());
    // Counted from before the first attempt, so the 300 cover the two purchases delivered again as
    // well as the new one.
    EXPECT_EQ(Self().mojo, mojo + 300);
    EXPECT_THAT(SandboxStore::PendingPurchases(), IsEmpty());
}

TEST_F(Device, TheShopIsRefreshedForEachOfItsProductsOnceTheStoreHasLookedThemUp)
{
    int refreshes = 0;
    const auto countRefreshes = [&] {
        core().eventManager->RegisterEvent("ShopRefreshed", *this, [&] { ++refreshes; });
        // Drops what the start itself has refreshed; only what follows is counted.
        refreshes = 0;
    };
    Boot();
    countRefreshes();
    ASSERT_THAT(core().shopManager->GetAllShopProducts(), IsEmpty());
    // With no products in the shop, a finished look-up has nothing to refresh.
    core().iapManager->OnFetchSuccess();
    EXPECT_EQ(refreshes, 0);

    LogIn();
    countRefreshes();
    Send(RetrieveShopProducts);
    const auto products = std::ssize(core().shopManager->GetAllShopProducts());
    // With a single product, one refresh for each could not be told from one for all. Two products
    // would give 2 + 1 = 3.
    ASSERT_GT(products, 1);
    // The catalogue's own refresh comes after those of the store's look-up.
    EXPECT_EQ(refreshes, products + 1);
}

TEST_F(Device, NoFailedPurchaseLeavesThePlayerWaiting)
{
    // Has to be set before the login, which starts the game with it.
    config.deviceServices = "none";
    LogIn();
    for (const char* product : {"MojoPouch", "NoSuchProduct", "RoyalPack"}) {
        Buy(product);
        Settle();
        EXPECT_FALSE(IsWaiting()) << product;
    }
    Buy("RoyalPack");
    // A purchase that arrives with an id alone must end the wait too.
    core().iapManager->ProcessPurchase({.id = "without a receipt"});
    EXPECT_FALSE(IsWaiting());

    Account().LinkAccount(AccountManager::EStep::Continue);
    EXPECT_FALSE(Account().tryToLink);
    EXPECT_FALSE(core().facebookManager->LoginWithReadPermissions({"public_profile"}));
}

TEST_F(Device, AVideoWatchedToItsEndIsRewardedAndALinkIsShared)
{
    LogIn();
    std::vector<EVideoResult> results;
    RewardedVideo& video = *core().deviceServices->rewardedVideo;
    video.Initialize("game");
    video.Show("thuneVideo", Self().Guid() + ";thuneVideo",
               {*this, [&](EVideoResult a_result) { results.push_back(a_result); }});
    const uint32_t thune = Self().thune;
    Answer("Accept");
    // The first Accept does not earn anything; the reward comes only after the 3.1 seconds and the
    // second one.
    EXPECT_EQ(Count("SandboxAdReward"), 0);
    Pass(3.1);
    Answer("Accept");
    // The result alone is not enough: requests still on their way must be through before the
    // rewards are claimed.
    Until([&] { return !results.empty() && Api().IsIdle(); });
    EXPECT_THAT(results, ElementsAre(EVideoResult::Finished));
    Send(ClaimPendingRewards);
    EXPECT_GT(Self().thune, thune);

    FacebookManager& social = *core().facebookManager;
    int shares = 0;
    social.OnShareCallback.Connect(*this, [&](const SocialResult& a_result) { shares += !a_result.cancelled; });
    // Refused for want of a login, and without a callback, so the count at the end is still one.
    EXPECT_FALSE(social.ShareLink({"https://example.org"}));
    EXPECT_TRUE(social.LoginWithReadPermissions({"public_profile"}));
    Answer("Accept");
    EXPECT_TRUE(social.ShareLink({"https://example.org"}));
    Answer("Accept");
    EXPECT_EQ(shares, 1);
}

TEST_F(Device, NotificationsReplaceTheirNamesakesAndCallThePlayerByAnyName)
{
    LogIn();
    NotificationsManager& manager = *core().notificationsManager;
    // A reference to the live list, so the later sizes show each change.
    const auto& scheduled = dynamic_cast<SandboxNotifications&>(*core().deviceServices->localNotifications).Scheduled();
    const size_t remindersAndCalendar = manager.notificationsData->reminderNotifications.size() + 1;
    EXPECT_EQ(scheduled.size(), remindersAndCalendar);

    const auto& chest = manager.notificationsData->slottableChestClaimableNotification;
    manager.ScheduleNotificationIn(1, chest);
    manager.CancelScheduledNotification(chest.technicalName);
    manager.ScheduleNotificationIn(1, chest);
    Send(UpdateNickname, {}, {{"nickname", "Ada"}});
    // Takes the place of the one due in 1 second, as both have the same technical name; the list
    // has grown by one in all. Nothing may show after 3 seconds, and one message after 6.1, with
    // the name as it is since the change.
    manager.ScheduleNotificationIn(5, chest);
    manager.ApplicationPause(false);
    EXPECT_EQ(scheduled.size(), remindersAndCalendar + 1);
    Pass(3);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Pass(3.1);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Howdy, Ada! A chest is unlocked")));

    // An unclosed brace would be an error in a format string. The name has to go in as plain text,
    // not be read as part of the pattern.
    Self().SetName("{0");
    EXPECT_EQ(manager.ParseNotificationText(manager.notificationsData->reminderNotifications.at(1)),
              "Your posse is asking after you, {0.");
}

} // namespace

} // namespace cb
