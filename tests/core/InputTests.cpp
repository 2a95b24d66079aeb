#include "core/input/InputManager.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

struct InputTest : GameTest {
    void SetUp() override
    {
        StartOffline();
        Build(R"({"name": "TouchZone", "TouchZone": {}})");
        Listen(hub().OnPointerClickAction, "click");
        Listen(hub().OnPointerDoubleClickAction, "double");
        Listen(hub().OnBeginDragAction, "drag");
        Listen(hub().OnEndDragAction, "dropped");
        Listen(hub().OnBeginPinchAction, "pinch");
        Listen(hub().OnPinchAction, "by");
        Listen(hub().OnEndPinchAction, "unpinch");
    }

    void Listen(InputManager::PointerSignal& a_signal, const char* a_name)
    {
        a_signal.Connect(*this, [this, a_name] { heard += Format("{0} ", a_name); });
    }

    void Listen(SharedSignal<float>& a_signal, const char* a_name)
    {
        a_signal.Connect(*this, [this, a_name](float a_value) { heard += Format("{0}({1}) ", a_name, a_value); });
    }

    // Moves two fingers apart, each by half, so that neither goes far enough to drag.
    void Spread(float a_pixels)
    {
        Input::PostTouchMove(1, {500 - a_pixels / 2, 300});
        Input::PostTouchMove(2, {600 + a_pixels / 2, 300});
        Step();
    }

    static InputManager& hub() { return *core().inputManager; }

    std::string heard;
};

TEST_F(InputTest, ClicksInQuickSuccessionAreDouble)
{
    for (const double gap : {0.0, 0.1, 0.1, 0.2}) {
        Pass(gap);
        Tap("TouchZone");
    }
    EXPECT_EQ(heard, "click double double click ");
}

TEST_F(InputTest, ADragHoldsBackClicksUntilItEndsOrNoFingerIsLeft)
{
    Input::PostTouchDown(0, {100, 100});
    Input::PostTouchMove(0, {200, 100});
    Input::PostTouchUp(0, {300, 100});
    Step(5);
    EXPECT_EQ(heard, "drag dropped ");

    hub().OnBeginDrag({});
    hub().OnBeginDrag({});
    hub().OnPointerClick({});
    Step();
    hub().OnEndDrag({});
    EXPECT_EQ(heard, "drag dropped drag drag ");
    EXPECT_FALSE(hub().IsDragging());
}

TEST_F(InputTest, APinchBeginsWithAJumpAndHoldsBackDrags)
{
    Input::PostTouchDown(1, {500, 300});
    Input::PostTouchDown(2, {600, 300});
    Step();
    for (const float spread : {4, 16, 60})
        Spread(spread);
    EXPECT_EQ(heard, "pinch(12) by(44) ");

    hub().SetAllowPinch(false);
    Spread(120);
    EXPECT_EQ(heard, "pinch(12) by(44) unpinch(0) ");
}

TEST_F(InputTest, TheWheelPinchesOverTheMap)
{
    Input::PostTouchMove(Input::kMouseId, {100, 100});
    Input::PostWheel({0, -1});
    Step(2);
    EXPECT_EQ(heard, "pinch(-40) unpinch(-40) ");
}

struct DragThresholdTest : GameTest {
    ~DragThresholdTest() override { Screen::SetDpi(kDefaultDpi); }

    const float kDefaultDpi = Screen::Dpi();
};

TEST_F(DragThresholdTest, GrowsWithTheScreensDensityAndNeverShrinks)
{
    for (const auto& [dpi, pixels] : {std::pair{96.0f, 10}, {160.0f, 10}, {250.0f, 15}, {330.0f, 20}}) {
        Screen::SetDpi(dpi);
        StartOffline();
        EXPECT_EQ(UiSystem::Current().Pointers().dragThreshold, pixels) << dpi;
    }
}

} // namespace

} // namespace cb
