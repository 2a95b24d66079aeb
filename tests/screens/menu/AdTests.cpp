/*
 * Tests the rewarded video offers of the main menu: which offer a finished view is charged to, and
 * how the rows appear. The video service used here keeps a video open until the test ends it, so
 * the offers can be closed, reordered and shown again in between. The offers themselves live in
 * the shared storage, which the panel reads when it is displayed.
 */
#include "engine/services/DeviceServices.h"
#include "engine/services/RewardedVideo.h"
#include "playerdata/ads/Ad.h"
#include "screens/menu/ads/MainMenu_PubItem.h"
#include "screens/menu/ads/MainMenu_PubSelection.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

// Plays a video until the test ends it.
class HeldVideos : public RewardedVideo {
public:
    void Initialize(const std::string&) override {}
    bool IsInitialized() const override { return true; }
    bool IsReady(const std::string&) const override { return true; }
    void Show(const std::string& a_placement, const std::string&, Callback<EVideoResult> a_done) override
    {
        shown.push_back(a_placement);
        // Only the latest callback is kept, so a second Show before End would replace the first.
        m_done = std::move(a_done);
    }

    // The callback is taken out before it runs, so that a video started from within it can store
    // its own. Call this once after each Show.
    void End(EVideoResult a_result) { std::exchange(m_done, {})(a_result); }

    std::vector<std::string> shown;

private:
    Callback<EVideoResult> m_done;
};

using Videos = MenuTest;

std::shared_ptr<Ad> Offer(const std::string& a_name)
{
    auto offer = std::make_shared<Ad>();
    offer->name = a_name;
    offer->limitRate = 3;
    offer->StartPeriod();
    offer->SetAdsLeftCount(3);
    return offer;
}

TEST_F(Videos, AViewCountsForTheOfferWhoseVideoWasStartedWhateverTheRowsShowSince)
{
    auto videos = std::make_unique<HeldVideos>();
    // Taken before the move: ownership passes to the device services, but the object stays where
    // it is.
    HeldVideos& held = *videos;
    core().deviceServices->rewardedVideo = std::move(videos);
    const auto thunes = Offer("thuneVideo");
    const auto mojo = Offer("mojoVideo");
    storage().adsData = {thunes, mojo};

    Open<UIPanel>("MainMenuTabPanel");
    auto& offers = Require(NodeAt("VideoOffers").Get<MainMenu_PubSelection>());
    offers.DisplayPanel(true);
    Require(NodeAt("Offer_1").Get<MainMenu_PubItem>()).ShowRewardedVideo();
    ASSERT_EQ(held.shown, std::vector<std::string>{"mojoVideo"});

    // The offers are closed, which clears the rows, and come back in another order.
    offers.DisplayPanel(false);
    storage().adsData = {mojo, thunes};
    // Offer_1 stands for the thunes by now, yet the video was started for the mojo, so that count
    // goes from 3 to 2.
    held.End(EVideoResult::Finished);
    EXPECT_EQ(mojo->AdsLeftCount(), 2);
    EXPECT_EQ(thunes->AdsLeftCount(), 3);

    offers.DisplayPanel(true);
    Require(NodeAt("Offer_1").Get<MainMenu_PubItem>()).ShowRewardedVideo();
    // Showing the rows again while a video plays must not end it or charge it.
    offers.DisplayPanel(true);
    held.End(EVideoResult::Failed);
    EXPECT_EQ(thunes->AdsLeftCount(), 3) << "a video that failed pays nothing";
    EXPECT_EQ(mojo->AdsLeftCount(), 2);
}

// Rows come in one after another over 0.3 s, spread over the offers shown; a row without an offer keeps still.
TEST_F(Videos, RowsComeInInTurnAndAHiddenRowIsLeftAsItIs)
{
    storage().adsData = {Offer("a"), Offer("b"), Offer("c")};
    Open<UIPanel>("MainMenuTabPanel");
    auto& offers = Require(NodeAt("VideoOffers").Get<MainMenu_PubSelection>());
    offers.DisplayPanel(true);
    Pass(1);
    const Node& third = NodeAt("Offer_2");
    offers.DisplayPanel(false);
    Pass(1);
    ASSERT_EQ(third.Scale(), Vec2(0));

    storage().adsData.pop_back();
    offers.DisplayPanel(true);
    const Node& second = NodeAt("Offer_1");
    // The second of two starts at 0.15 s.
    Pass(0.14);
    // The start depends on the number of offers, not of rows: spread over three, the second row
    // would start at 0.1 s and already be growing here.
    EXPECT_EQ(second.Scale(), Vec2(0));
    Pass(0.1);
    EXPECT_GT(second.Scale().x, 0);
    Pass(1);
    EXPECT_EQ(second.Scale(), Vec2(1));
    EXPECT_FALSE(third.IsActive());
    // Still the scale it had when the offers closed, since no animation touched it.
    EXPECT_EQ(third.Scale(), Vec2(0));
}

} // namespace
} // namespace cb
