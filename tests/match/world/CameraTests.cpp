/*
 * Checks the match camera: its limits, zoom, drags, shakes, transitions and strategic map, the
 * markers at its border, and the cinematics that steer it. The fixture places two areas side by
 * side, so that the camera can be pushed from one into the other. Tests drive the camera by direct
 * calls or by posted touches, let time pass and then read its position. Those that play a map's
 * cinematics load Map_Flats first.
 */
#include "tests/match/world/WorldTest.h"

#include "core/EventManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/world/camera/CinematicAnimator.h"
#include "match/world/camera/CinematicManager.h"
#include "match/world/entities/IconEntity.h"
#include "match/world/entities/TargetArrowEntity.h"
#include "playerdata/TempStorage.h"

namespace cb {

namespace {

using testing::ElementsAre;

// The screen is 1280x720, so a size of 9 shows 32 by 18 cells, at 40 pixels a cell.
class CameraTest : public WorldTest {
protected:
    CameraTest()
    {
        Build(R"({"name": "Zone", "AnchoredRect": {}, "TouchZone": {}})");
        camera().allowCameraSnap = false;
        // Each area names its neighbours by index: area 1 is to the right of area 0, and area 0 to
        // the left of area 1. The first spans x from -30 to 30 and the second from 30 to 90. Both
        // start at zoom index 1, a size of 9.
        camera().SetCameraAreas({Area(0, 255, 1), Area(60, 0, 255)});
        Step();
    }

    static stc_MatchData::CameraArea Area(float a_x, uint8_t a_left, uint8_t a_right)
    {
        return {.position = {a_x, 0},
                .width = 60,
                .height = 40,
                .zoomLevels = {4.5f, 9, 18},
                .defaultZoomIndex = 1,
                .leftCameraArea = a_left,
                .rightCameraArea = a_right,
                .topCameraArea = 255,
                .bottomCameraArea = 255};
    }

    static Vec2 Eye() { return camera().GetNode().WorldPosition(); }

    // Rests before it lets go, so that the camera does not glide on.
    void Drag(Vec2 a_from, Vec2 a_to)
    {
        Input::PostTouchDown(0, a_from);
        for (int step = 0; step <= 12; ++step) {
            // The fraction reaches 1 at step 10 and is clamped there, so the last two moves repeat
            // the end point and the finger is at rest when it lifts.
            Input::PostTouchMove(0, Lerp(a_from, a_to, Clamp01(static_cast<float>(step) / 10)));
            Step();
        }
        Input::PostTouchUp(0, a_to);
        Pass(0.6);
    }
};

TEST_F(CameraTest, TheViewThatTheHudLeavesFreeStaysInsideTheArea)
{
    // The offset counts in halves of the view: 0.5 * 16 = 8 cells, or 320 pixels, are covered at
    // the left. The free part is then 24 by 18 cells, and it is this part that stops at the area's
    // corner (-30, 20).
    camera().SetCameraBoundOffset(0.5f, 0, 0, 0, true);
    camera().SetTarget({-100, 100});
    Pass(1);
    EXPECT_THAT(camera().ScreenBound().min, IsNear(-30, 2));
    EXPECT_THAT(camera().ScreenBound().max, IsNear(-6, 20));
    EXPECT_THAT(camera().mainCamera->WorldToScreen({-30, 20}), IsNear(320, 720));

    camera().SetCameraBoundOffset(0, 0, 0, 0, true);
    // This gives the size of 18, a view of 64 by 36 cells. The area is only 60 wide, so x is
    // pinned to its centre; y can still move and stops at 20 - 18 = 2.
    camera().ForceZoomLevel(-1);
    Step();
    EXPECT_THAT(Eye(), IsNear(0, 2)) << "an area narrower than the view pins it";
}

TEST_F(CameraTest, ZoomLevelsAreKeptInRangeAndReadInTheAreasMode)
{
    camera().OnPinch(-1);
    // The zoom starts at index 1, and the second pinch must not go past the last index, 2.
    camera().OnPinch(-1);
    EXPECT_EQ(camera().ZoomLevel(), 2);
    camera().ForceZoomLevel(7);
    camera().OnPinch(1);
    EXPECT_EQ(camera().ZoomLevel(), 0);

    using enum ECameraMode;
    for (const auto& [mode, size] :
         {std::pair{ManualHeight, 2.0}, {ManualWidth, 1.125}, {FitInArea, 33.75}, {EnvelopeArea, 40}}) {
        camera().SetCameraAreas(
            {{.width = 60, .height = 40, .zoomLevels = {2}, .defaultZoomIndex = 9, .cameraMode = mode}});
        EXPECT_NEAR(camera().mainCamera->size, size, 1e-3);
    }
    camera().SetCameraAreas({{}});
    EXPECT_EQ(camera().mainCamera->size, 10);
}

TEST_F(CameraTest, ADragCarriesTheMapAndASecondPushAgainstAnEdgeCrossesIt)
{
    camera().SetTarget({0, -9});
    // 400 pixels are 10 cells, of which nine tenths count.
    Drag({700, 360}, {300, 360});
    EXPECT_NEAR(Eye().x, 9, 0.1) << "the first tenth of the way only starts the drag";
    EXPECT_GT(Eye().y, -5) << "the drag ends the following";

    Drag({1100, 360}, {100, 360});
    // The area ends at x = 30 and half the view is 16, so the camera stops at 14. The next push
    // takes it into the second area, where the same margin puts it at 30 + 16 = 46.
    EXPECT_NEAR(Eye().x, 14, 0.1);
    Drag({1100, 360}, {100, 360});
    EXPECT_NEAR(Eye().x, 46, 0.2);
}

TEST_F(CameraTest, ADraggedCardScrollsOnlyAfterItHasBeenClearOfTheBorder)
{
    camera().ChangeDragMode(EDragMode::BorderDrag);
    Input::PostTouchDown(0, {1275, 360});
    // The finger goes down near the right border, so the first stay at 1230 does not scroll. After
    // the visit to the middle, the same spot moves the camera 5 cells in half a second.
    for (const auto& [x, expected] : {std::pair{1230, 0}, {640, 0}, {1230, 5}}) {
        Step();
        Input::PostTouchMove(0, {x, 360});
        Pass(0.5);
        EXPECT_NEAR(Eye().x, expected, 0.2);
    }
}

TEST_F(CameraTest, AShakeNeverLeavesAnythingBehind)
{
    camera().ShakeCamera(3, 1);
    Step(5);
    EXPECT_GT(Eye().y, 0);
    // The source is 25 cells away, as far as the last argument, and adds no movement there. The
    // eye must be at exactly zero, so the offset of the first shake has to be gone as well.
    camera().ShakeCameraFrom(3, 1, {25, 0}, 15, 25);
    Step();
    EXPECT_EQ(Eye(), Vec2(0));

    camera().ShakeCamera(3, 0.2f);
    Step(2);
    // Disabled in the middle of a shake, the camera must still end at rest and not keep the offset
    // of that moment.
    camera().SetEnabled(false);
    Pass(0.3);
    EXPECT_EQ(Eye(), Vec2(0));
}

TEST_F(CameraTest, ATransitionEasesFromItsStartToWithinAFrameOfItsEnd)
{
    camera().Transition({-10, 0}, {10, 0}, 0.5f);
    EXPECT_EQ(camera().PrecisePosition(), Vec2(-10, 0));
    Pass(0.25);
    // Half the time gives half the way: the middle between -10 and 10 is 0.
    EXPECT_THAT(camera().PrecisePosition(), IsNear(0, 0));
    Pass(0.3);
    // Its last frame with time left is a frame short of the end, and nothing snaps it there.
    EXPECT_NEAR(camera().PrecisePosition().x, 10, 0.1);
    EXPECT_NE(camera().PrecisePosition().x, 10);
}

TEST_F(CameraTest, TheStrategicMapShowsTheWholeAreaAndGivesTheViewBack)
{
    camera().SetTarget({10, 5});
    Pass(2);
    camera().DisplayStratMap(true);
    Pass(2);
    EXPECT_EQ(Camera::Showing(), camera().stratMapCamera);
    // A size is half the height shown, so 20 covers the full 40 of the area.
    EXPECT_NEAR(camera().stratMapCamera->size, 20, 0.01);
    camera().DisplayStratMap(false);
    Pass(2);
    EXPECT_THAT(Eye(), IsNear(10, 5));
}

TEST_F(CameraTest, MarkersWaitAtTheBorderForWhatIsOutOfView)
{
    auto& ping = Require(Entities().Spawn<IconEntity>("HUD_Emoji_Ping_01"));
    ping.InitTransform(Vec2(28, 0));
    ping.releaseAt = ServerNow() + 3000;
    Spawn("Building_Fort", {.id = 1, .flags = EEntityMask::Interactive}, {0, 18});
    terrain().ReceiveWaypointCreation(1);
    Step(2);
    // The view ends at x = 16 and the marker waits a little inside, at 15.28, until its real place
    // at 28 comes into view.
    EXPECT_THAT(ping.WorldPosition(), IsNear(16 - 0.8 * 0.9, 0));
    const Node& arrow = *dynamic_cast<TargetArrowEntity&>(*InUse("HUD_TargetArrow_01").at(0)).arrowTrsf;
    EXPECT_THAT(arrow.WorldPosition(), IsNear(0, 9));
    EXPECT_THAT(arrow.World().y, IsNear(0, -1));

    camera().SetTarget({14, 0});
    Pass(2);
    EXPECT_THAT(ping.WorldPosition(), IsNear(28, 0));
    // Together with the 2 seconds above, this passes the release time of 3 seconds.
    Pass(1.1);
    EXPECT_FALSE(ping.Used());
}

TEST_F(CameraTest, ACinematicSteersTheCameraAndCanBeCutShort)
{
    std::vector<std::string> seen;
    // The handlers are connected before anything plays, because their order is what is checked.
    // The update event comes first and last, and the skip is withdrawn before the end is reported.
    camera().OnSkipAvailable.Connect(*this, [&](bool a_shown) { seen.emplace_back(a_shown ? "skip" : "no skip"); });
    camera().OnCinematicFinishAction.Connect(*this, [&] { seen.emplace_back("end"); });
    core().eventManager->RegisterEvent("OnCinematicUpdated", *this, [&] { seen.emplace_back("event"); });
    terrain().LoadMap("Map_Flats");

    camera().PlayCinematicAnimation(0, true);
    Pass(2.6);
    EXPECT_THAT(Eye(), IsNear(-10.5, 0.6));
    camera().StopCinematicAnimation();
    Step(2);
    EXPECT_THAT(Eye(), IsNear(0, 0));
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("event", "skip", "no skip", "end", "event"));

    // There is nothing to play at this index, so the end is reported at once and without the
    // update event.
    camera().PlayCinematicAnimation(200, true);
    EXPECT_THAT(seen, ElementsAre("no skip", "end"));
}

// A second end would skip the dialogue that the first one let begin.
TEST_F(CameraTest, ACinematicThatEndsByItselfIsNotEndedAgainByTheNext)
{
    int ends = 0;
    camera().OnCinematicFinishAction.Connect(*this, [&] { ++ends; });
    terrain().LoadMap("Map_Flats");

    camera().PlayCinematicAnimation(200, false);
    EXPECT_EQ(ends, 1) << "nothing to play ends at once";
    // Starting a new cinematic cuts short one that is playing, but here the last one has already
    // ended, so the count must stay at 1.
    camera().PlayCinematicAnimation(0, false);
    EXPECT_EQ(ends, 1);
    Pass(4.5);
    EXPECT_EQ(ends, 2);
    camera().PlayCinematicAnimation(1, false);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(camera().IsAnimationPlaying());
}

TEST_F(CameraTest, AnAnimatorLeftWithoutItsPlayerTakesTheOneOnItsNode)
{
    CinematicAnimator& animator = *Require(terrain().LoadMap("Map_Flats")).Get<CinematicAnimator>();
    // With the reference empty, PlayCinematic() has to look up the ClipPlayer on its own node, and
    // it stores what it finds.
    animator.animComponent = nullptr;
    animator.PlayCinematic(0);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.animComponent.Get(), animator.GetNode().Get<ClipPlayer>());
}

TEST_F(CameraTest, AFrozenCinematicGoesOnOnlyAtATapThatTheServerHasAllowed)
{
    terrain().LoadMap("Map_Flats");
    camera().PlayCinematicAnimation(2, false);
    Pass(2);
    // The server has not allowed it yet, so this tap is ignored and the camera still stands at -10
    // two seconds later.
    Tap("Zone");
    Pass(2);
    EXPECT_NEAR(Eye().x, -10, 0.1);

    core().tempStorage->canResume = true;
    Tap("Zone");
    Pass(3);
    EXPECT_NEAR(Eye().x, 10, 0.1);
    // Resuming uses up the permission, so one permission does not serve a later freeze as well.
    EXPECT_FALSE(core().tempStorage->canResume);
}

TEST_F(CameraTest, TheRunnerStartsEachStepAtItsTimeAndThenRests)
{
    int started = 0;
    // Steps are counted by the log message MoveCamera, so the test depends on that exact text
    // being logged once as each step starts.
    const LogSink sink([&](const LogEntry& a_entry) { started += a_entry.message == "MoveCamera"; });
    core().cinematicManager->PlayCinematic({std::make_shared<MoveCamera>(0), std::make_shared<MoveCamera>(2)});
    Pass(1.9);
    EXPECT_EQ(started, 1);
    Pass(0.2);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(core().cinematicManager->IsPlaying());
}

} // namespace

} // namespace cb
