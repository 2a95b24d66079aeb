/*
 * Checks how a tier gauge maps a score to a fill, and how its stars, text and end signal follow an
 * animated value. The first test needs no scene: it computes with TierScale alone. The others
 * instantiate the TierGauge template, call SetSteps() before giving it a value, and let time pass
 * between the checks. They judge the stars by the sprite each one shows, through LitStars().
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelink/protocol/ProtocolEnums.h"
#include "match/hud/tier/TierDisplayer.h"
#include "playerdata/TempStorage.h"
#include "tests/match/hud/HudTest.h"

namespace cb {
namespace {

using enum ESpacePosition;

TEST(TierScale, PlacesStarsLabelsAndScores)
{
    const struct {
        ESpacePosition spacing;
        std::array<float, 3> stars;
        int32_t firstLabel;
        int separators;
        // A score is interpolated between its neighbouring stars, and 999 is capped at a full
        // gauge. With Equalized_Both, 50 is half way to the first star, 1/12, and 150 is midway
        // between 1/6 and 1/2, 1/3. Raw divides by the maximum: 150 / 400 = 0.375.
        std::array<float, 3> fills; // of 50, 150 and 999
    } cases[] = {
        {Equalized_Left, {1 / 3.0f, 2 / 3.0f, 1}, 100, 2, {1 / 6.0f, 0.5f, 1}},
        {Equalized_Right, {0, 1 / 3.0f, 1}, 200, 2, {0, 1 / 6.0f, 1}},
        {Equalized_Both, {1 / 6.0f, 0.5f, 5 / 6.0f}, 100, 3, {1 / 12.0f, 1 / 3.0f, 1}},
        {Raw, {0.25f, 0.5f, 0.75f}, 100, 3, {0.125f, 0.375f, 1}},
        {Equalized_None, {0, 0.5f, 1}, 100, 3, {0, 0.25f, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.spacing));
        const TierScale scale{expected.spacing, {100, 200, 300}, 0, 400, 3};
        EXPECT_EQ(scale.StarLabel(0), expected.firstLabel);
        EXPECT_EQ(scale.SeparatorCount(), expected.separators);
        for (int index = 0; index < 3; ++index) {
            EXPECT_NEAR(scale.StarFill(index), expected.stars[index], 1e-5);
            EXPECT_NEAR(scale.Fill(std::array{50, 150, 999}[index]), expected.fills[index], 1e-5);
        }
        // The range from 0 to 0 has no width to divide by. One infinity or NaN among the three
        // results would make the sum non-finite, so a single check covers them all.
        const TierScale lone{expected.spacing, {0}, 0, 0, 1};
        EXPECT_TRUE(std::isfinite(lone.StarFill(0) + lone.SeparatorFill(0) + lone.Fill(0)));
    }
}

class TierGaugeTest : public HudTest {
protected:
    static int LitStars(const TierDisplayer& a_gauge)
    {
        return static_cast<int>(
            std::ranges::count_if(a_gauge.GetNode().GetAllInChildren<TierDisplayer_Star>(), [](auto* a_star) {
                // A star that is not running does not count, even if its sprite is the active one.
                return a_star->IsRunning() && a_star->image->sprite == a_star->activeImage;
            }));
    }
};

TEST_F(TierGaugeTest, AnAnimationStartedByTheEndOfAnotherCanStillBeReplaced)
{
    TierDisplayer& gauge = Show<TierDisplayer>("TierGauge");
    gauge.SetSteps({100, 200, 300}, 0, 300, 3);
    int ends = 0;
    gauge.OnValueAnimationRoutineEnd.Connect(*this, [&] {
        // Only the first end starts another animation; without the condition each end would start
        // the next one.
        if (++ends == 1)
            gauge.StartValueAnimation(300, 1, 1);
    });
    gauge.StartValueAnimation(250, 1, 0);
    Pass(0.5);
    EXPECT_EQ(LitStars(gauge), 1);
    Pass(0.7);
    EXPECT_EQ(LitStars(gauge), 2);

    // This replaces the animation to 300 that the handler started. Two ends in all, the first one
    // and this one, show that the replaced animation never reported its own; 150 of 300 leaves one
    // star and half a gauge.
    gauge.StartValueAnimation(150, 0, 0);
    Pass(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(LitStars(gauge), 1);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.5f);
}

TEST_F(TierGaugeTest, TheValueTextWaitsForTheEndOfTheFill)
{
    TierDisplayer& gauge = Show<TierDisplayer>("TierGauge");
    Text& points = *Build(R"({"name": "Points", "AnchoredRect": {}, "Text": {}})").Get<Text>();
    gauge.valueText = &points;
    gauge.SetSteps({100, 200, 300}, 0, 300, 3);
    // Comes after the text is swapped in, so that the 0 is what it shows while the gauge fills.
    gauge.SetValue(0);
    gauge.StartValueAnimation(250, 2, 0);
    Pass(1.5);
    EXPECT_EQ(LitStars(gauge), 2);
    EXPECT_GT(gauge.gauge->fillAmount, 0.5f);
    EXPECT_EQ(points.GetText(), "0");
    Pass(0.6);
    EXPECT_EQ(points.GetText(), "250");
}

TEST_F(TierGaugeTest, AStarThatWasJustEarnedStaysLitDuringABonus)
{
    TierDisplayer& gauge = Show<TierDisplayer>("TierGauge");
    gauge.SetSteps({100, 200, 300}, 0, 300, 3);
    gauge.SetValue(300);
    Pass(1);
    // 350 lies beyond both the last step and the maximum of 300, so no star is due to change while
    // this runs.
    gauge.StartValueAnimation(350, 2, 0);
    Pass(1.5);
    EXPECT_EQ(LitStars(gauge), 3);
}

TEST_F(TierGaugeTest, AStarWonOnTheMapLightsUpOnceItHasFlownIn)
{
    TierDisplayer& gauge = Show<TierDisplayer>("TierGauge");
    gauge.SetSteps({100, 200, 300}, 0, 300, 3);
    gauge.SetValue(0);
    for (TierDisplayer_Star* star : gauge.GetNode().GetAllInChildren<TierDisplayer_Star>())
        star->animFromWorldPosition = true;

    gauge.SetValue(100);
    Pass(0.3);
    // The star takes the entry although it comes 0.3 seconds late. If it had given up waiting, it
    // would be lit by the next check, as the end of this test shows that giving up takes at most
    // 1.3 seconds.
    core().tempStorage->starAnimDataQueue.push_back({Vec3(1, 2, 0), EEntityMask::StarGain});
    Pass(1.8);
    EXPECT_EQ(LitStars(gauge), 0);
    Pass(0.5);
    EXPECT_EQ(LitStars(gauge), 1);

    // Nothing was queued for this one: it gives up waiting.
    gauge.SetValue(200);
    Pass(1.3);
    EXPECT_EQ(LitStars(gauge), 2);
}

} // namespace

} // namespace cb
