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
        m_done = std::move(a_done);
    }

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
    held.End(EVideoResult::Finished);
    EXPECT_EQ(mojo->AdsLeftCount(), 2);
    EXPECT_EQ(thunes->AdsLeftCount(), 3);

    offers.DisplayPanel(true);
    Require(NodeAt("Offer_1").Get<MainMenu_PubItem>()).ShowRewardedVideo();
    offers.DisplayPanel(true);
    held.End(EVideoResult::Failed);
    EXPECT_EQ(thunes->AdsLeftCount(), 3) << "a video that failed pays nothing";
    EXPECT_EQ(mojo->AdsLeftCount(), 2);
}

} // namespace
} // namespace cb
