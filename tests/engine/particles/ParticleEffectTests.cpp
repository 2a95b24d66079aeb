/*
 * Drives particle effects by fixed time steps and checks them by particle count or by the pixels
 * of a capture.
 */
#include "tests/engine/render/DrawingTest.h"

#include "engine/particles/ParticleEffect.h"

namespace cb {
namespace {

using Particles = DrawingTest;

TEST_F(Particles, ARunThrowsItsBurstAndRateThenEnds)
{
    auto& effect = Add<ParticleEffect>();
    effect.loops = false;
    effect.burst = 5;
    effect.rate = 10;
    effect.lifetime = Vec2(2);
    for (int frame = 0; frame < 12; ++frame)
        effect.Simulate(0.125f);
    // 1.5 seconds have passed, but the rate threw for one: 5 + 10 * 1 = 15. With a lifetime of 2
    // none has died yet.
    EXPECT_EQ(effect.ParticleCount(), 15u);
    EXPECT_FALSE(effect.IsEmitting());
    effect.Simulate(2);
    EXPECT_FALSE(effect.IsPlaying());

    effect.loops = effect.prewarms = true;
    effect.maxParticles = 12;
    effect.Play();
    effect.Simulate(0);
    // No time has passed, so more than the burst of 5 must come from prewarming, within
    // maxParticles.
    EXPECT_THAT(effect.ParticleCount(), testing::AllOf(testing::Ge(6u), testing::Le(12u)));
    effect.SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, TheyFlyAndChangeColourOverTheirLife)
{
    auto& effect = Add<ParticleEffect>();
    effect.burst = 1;
    effect.spread = 0;
    effect.speed = Vec2(16);
    effect.lifetime = Vec2(0.5f);
    effect.colorOverLife = {kRed, kBlue};
    application.Step();
    clock.Advance(0.25);
    application.Step();
    Capture();
    // After 0.25 seconds at speed 16 it is 4 cells up, and halfway through its life between red
    // and blue.
    EXPECT_THAT(At(0, 4), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Particles, ATrailStaysWhereItsNodeHasPassed)
{
    auto& effect = Add<ParticleEffect>({-6, 0});
    effect.trailRate = 0.25f;
    effect.speed = Vec2(0);
    effect.staysInWorld = true;
    effect.Simulate(0.1f);
    effect.GetNode().SetPosition({6, 0});
    effect.Simulate(0.1f);
    Capture();
    // Over 12 cells, 0.25 a cell makes three particles, each 10 by 10 pixels.
    EXPECT_EQ(CountPixels(kWhite), 300);
    for (const float x : {-2, 2, 6})
        EXPECT_THAT(At(x, 0), Shows(kWhite));
}

} // namespace
} // namespace cb
