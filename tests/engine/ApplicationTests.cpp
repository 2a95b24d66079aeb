/*
 * Checks how the application reacts to window changes and SIGTERM, and which addresses the
 * platform agrees to open. The first test turns frames by hand without a display, the second lets
 * Run() hold the real frame rate until the signal ends it.
 */
#include "engine/Application.h"
#include "engine/base/Clock.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace cb {
namespace {

void PostWindowChange(SDL_WindowEventID a_change)
{
    // The event waits in SDL's queue until the application's next Step takes it.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(a_change)}};
    SDL_PushEvent(&event);
}

TEST(Application, MinimisingPausesButLosingFocusDoesNot)
{
    const ManualClock clock;
    Application application(clock, {}, EDisplay::Headless);
    std::vector<std::string> seen;
    application.GetStage().On(EPhase::Update).Connect(application, [&] { seen.push_back("frame"); });
    application.OnPauseChanged.Connect(application,
                                       [&](bool a_isPaused) { seen.push_back(a_isPaused ? "pause" : "resume"); });

    // Losing focus still gives a frame. The first minimising gives a pause and no frame, the
    // repeated one nothing, and restoring gives the resume before the next frame.
    for (const auto change :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        PostWindowChange(change);
        application.Step();
    }
    EXPECT_THAT(seen, testing::ElementsAre("frame", "pause", "resume", "frame"));
}

TEST(Application, HoldsTheFrameRateAndQuitsOnSigterm)
{
    // Set before the application is built, as this one opens a window and the machine may have no
    // screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const SystemClock clock;
    Application application(clock, {.size = {64, 48}});
    int frames = 0;
    bool hasQuit = false;
    application.GetStage().On(EPhase::Update).Connect(application, [&] {
        if (++frames == 12)
            std::raise(SIGTERM);
    });
    application.OnQuit.Connect(application, [&] { hasQuit = true; });

    const double start = clock.RealSeconds();
    application.Run();
    EXPECT_TRUE(hasQuit);
    // Twelve frames at 60 a second take 0.2 s, and an unthrottled loop would be done sooner.
    EXPECT_GE(clock.RealSeconds() - start, 12.0 / 60);
}

TEST(Platform, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    Platform::SetUrlOpener([&](const std::string& a_url) {
        opened.push_back(a_url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://example.org/terms"})
        Platform::OpenUrl(url);
    // Platform holds the opener beyond this test, and it refers to the local list, so it is
    // removed before the list goes.
    Platform::SetUrlOpener(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

} // namespace
} // namespace cb
