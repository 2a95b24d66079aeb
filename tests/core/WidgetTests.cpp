/*
 * Builds small node trees from JSON inside a game started offline, drives them with touches,
 * elapsed time or direct calls, and compares the resulting state. The fixture starts the game
 * before each test and finds nodes by path, such as "List/Row". In the JSON a value like "$Front"
 * refers to a node by name, and "$." to the node that carries the component. Layout, default
 * selection and loading happen in frames, so many checks follow a Step, while others come straight
 * after a call to show that it acts at once.
 */
#include "core/EventManager.h"
#include "core/containers/Pool.h"
#include "core/widgets/CyclicButton.h"
#include "core/widgets/GifViewer.h"
#include "core/widgets/ImageExtend.h"
#include "core/widgets/LazyImage.h"
#include "core/widgets/OptimizedScrollView.h"
#include "core/widgets/ScrollHider.h"
#include "core/widgets/SliderValue.h"
#include "core/widgets/SmartGridLayout.h"
#include "core/widgets/TabGroup.h"
#include "core/widgets/ToggleExtend.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

struct WidgetTest : GameTest {
    void SetUp() override { StartOffline(); }

    static AnchoredRect& RectAt(std::string_view a_path) { return AnchoredRect::Of(NodeAt(a_path)); }

    // Counts direct children by their own active flag. Hidden spares of a pool stay children, so
    // this number can be lower than ChildCount().
    static int CountShown(const Node& a_parent)
    {
        return static_cast<int>(std::ranges::count_if(a_parent.Children(), &Node::IsActive));
    }
};

TEST_F(WidgetTest, ExtendedControlsActOnThePressAlone)
{
    std::vector<int> fired;
    core().eventManager->RegisterEvent("Fire", *this, [&](const EventArgs& a_args) { fired.push_back(a_args.intArg); });
    Control& button =
        *Build(R"({"name": "Trigger", "ButtonExtend": {"eventName": "Fire", "intArg": 6}})").Get<Control>();
    // The finger is put down but not lifted, so the event in the list must come from the press
    // itself.
    Input::PostTouchDown(0, {100, 100});
    Step();
    EXPECT_EQ(fired, std::vector{6});
    Input::PostTouchUp(0, {100, 100});
    Step(2);
    button.SetInteractable(false);
    // The check after this tap covers two things: lifting the finger earlier added no second 6,
    // and a control that is not interactable ignores a press.
    Tap("Trigger");
    EXPECT_EQ(fired, std::vector{6});

    const Toggle& toggle = *Build(R"({"name": "Switch", "ToggleExtend": {}})").Get<Toggle>();
    Tap("Switch");
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetTest, ASlidersValueIsWrittenInFull)
{
    SliderValue& value =
        *Build(R"({"name": "Amount", "Text": {}, "SliderValue": {"valueText": "$."}})").Get<SliderValue>();
    // A float cannot hold 123456789, the nearest being 123456792, so the first case needs a path
    // for whole numbers. The last shows that a percentage is cut and not rounded: 0.756 gives
    // 75.6, shown as 75.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { value.SetValue(123456789); }, "123456789"},
        {[&] { value.SetValue(0.5f); }, "0.5"},
        {[&] { value.SetValue(1.0f / 3); }, "0.3333333"},
        {[&] { value.SetValueToInt100(0.756f); }, "75"},
    };
    for (const auto& [set, shown] : cases) {
        set();
        EXPECT_EQ(value.valueText->GetText(), shown);
    }
}

TEST_F(WidgetTest, ASelectorWrapsAndAnnouncesOnceTheTapsHaveStopped)
{
    CyclicButton& selector = *Build(R"({"name": "Pick", "Text": {}, "LocalizedText": {},
        "CyclicButton": {"text": "$.", "keys": ["a", "b", "c"]}})")
                                  .Get<CyclicButton>();
    std::vector<int> announced;
    selector.OnClicked.Connect(*this, [&](int a_index) { announced.push_back(a_index); });
    // The selector starts on "a", index 0, so going back wraps to "c" first and then passes b and
    // a to c again: indices 2, 1, 0, 2.
    for (const char* shown : {"c", "b", "a", "c"}) {
        selector.OnPrevious();
        Pass(0.3);
        EXPECT_EQ(TextAt("Pick"), shown);
    }
    // Four taps 0.3 s apart have taken 1.2 s without an announcement, so each tap must restart the
    // wait. With 0.2 s more the last tap is 0.5 s old, and its index 2 is announced alone.
    EXPECT_TRUE(announced.empty());
    Pass(0.2);
    EXPECT_EQ(announced, std::vector{2});

    selector.ClearOptions();
    selector.AddOptions({"KEY_GENERIC_YES", "KEY_GENERIC_NO"});
    // The index was 2 and two options are left, 0 and 1. The selector falls back to the last of
    // them and not to the first.
    EXPECT_EQ(TextAt("Pick"), "No");
}

TEST_F(WidgetTest, TheSelectedTabComesToTheFrontWithoutMoving)
{
    TabGroup& tabs =
        *Build(
             R"({"name": "Tabs", "AnchoredRect": {}, "TabGroup": {"defaultTab": "$One", "selectedTrsf": "$Over"}, "children": [
        {"name": "One", "AnchoredRect": {"anchorMax": [0.5, 0.1]}, "Tab": {"frontObject": "$Front", "tabContent": "$Page"},
         "children": [{"name": "Front", "AnchoredRect": {}}, {"name": "Page"}]},
        {"name": "Over", "AnchoredRect": {}}]})")
             .Get<TabGroup>();
    // Taken before the first frame, while "Front" still lies under "One". The frame that follows
    // selects the default tab and moves "Front" under "Over", so the path changes and the
    // rectangle must not.
    const Rect place = RectAt("Front").ScreenRect();
    Step();
    EXPECT_EQ(RectAt("Over/Front").ScreenRect(), place);
    // Selecting no tab undoes the choice: the front object returns to its own tab and the page is
    // hidden.
    tabs.SelectTab(nullptr);
    EXPECT_EQ(RectAt("One/Front").ScreenRect(), place);
    EXPECT_FALSE(NodeAt("One/Page").IsActive() || tabs.hasTabSelected());
}

TEST_F(WidgetTest, AnExtendedImageTurnsGreyOnTheSwitchOfItsSecondCoordinate)
{
    ImageExtend& image = *Build(R"({"name": "Chest", "ImageExtend": {}})").Get<ImageExtend>();
    // The first number of the pair becomes the saturation, 0 for grey and 1 for full colour.
    image.SetUv1Data({0, 0});
    EXPECT_EQ(image.saturation, 0);
    image.SetUv1Data({1, 0});
    EXPECT_EQ(image.saturation, 1);
}

TEST_F(WidgetTest, APoolKeepsItsLargestSizeUnlessToldOtherwise)
{
    Node& list = Build(R"({"name": "List", "children": [{"name": "Row", "AnchoredRect": {}}]})");
    Pool<AnchoredRect> pool(&RectAt("List/Row"), &list);
    // Going from 5 to 3 hides two entries and keeps them. Going up to 4 reuses one of these but
    // does not show it, so the count stays 5 with 3 shown, and activating is left to the caller.
    for (const int size : {5, 3, 4})
        pool.SetPoolSize(size);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(CountShown(list), 3);
    // With false the surplus is destroyed and not kept, which leaves the template row and two
    // entries a frame later.
    pool.SetPoolSize(2, false);
    Step();
    EXPECT_EQ(list.ChildCount(), 1 + 2);
}

TEST_F(WidgetTest, GridsShareOutTheirRoom)
{
    Node& node = Build(
        R"({"name": "Smart", "SmartGridLayout": {"spacing": 4}, "children": [{"name": "Cell", "AnchoredRect": {}}]})");
    SmartGridLayout& grid = *node.Get<SmartGridLayout>();
    Pool<AnchoredRect> cells(&RectAt("Cell"), &node);
    // Each entry is the number of cells, then the columns and rows expected for it.
    for (const auto [count, columns, rows] : {std::array{9, 5, 2}, {5, 3, 2}, {1, 1, 1}, {3, 2, 2}}) {
        cells.SetPoolSize(count);
        // The pool shrinks to 1 before it grows to 3, and entries hidden on the way down do not
        // come back by themselves.
        for (int i = 0; i < count; ++i)
            cells[i]->SetActive(true);
        Step();
        EXPECT_EQ(Vec2i(grid.columnCount, grid.rowCount), Vec2i(columns, rows)) << count;
    }
    // Three cells in 2 by 2 slots of 640 x 360, less the spacing of 4 on each side, are 632 x 352.
    // The third is alone in its row and is centred: 320 + 4 = 324 to 960 - 4 = 956.
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{{324, 4}, {956, 356}}));

    const Grid& flexible = *Build(R"({"name": "Flexible", "Grid": {}, "FlexibleGridLayout": {"gridLayoutGroup": "$.",
        "gridConstrainCount": {"pairs": [{"ratio": 1.4, "value": 3}, {"ratio": 1.5, "value": 4}, {"ratio": 2, "value": 5}]}}})")
                                .Get<Grid>();
    Step();
    // 1280 / 720 is about 1.78, and the value of the largest ratio not above it counts, here 1.5
    // with 4 columns. The nearest ratio would be 2, with 5.
    EXPECT_EQ(flexible.CellSize(), Vec2(1280 / 4));
    // 1024 / 768 is about 1.33, below the lowest ratio in the list, so the first value, 3, is
    // used.
    Application::Current().Resize({1024, 768});
    Step(2);
    EXPECT_EQ(flexible.Columns(), 3);
}

TEST_F(WidgetTest, WhatIsOutOfViewIsNeitherDrawnNorLoaded)
{
    Node& list =
        Build(R"({"name": "List", "ClipRect": {}, "ScrollHider": {"rectMask": "$."}, "AnchoredRect": {}, "children": [
        {"name": "Tile", "AnchoredRect": {"position": [0, -1200]}, "CanvasGroup": {}, "Image": {}, "LazyImage": {"img": "$."}}]})");
    Node& tile = list.Child(0);
    tile.Get<LazyImage>()->SetData("Card_Deputy", "graphics/ui");
    list.Get<ScrollHider>()->UpdateArray();
    // Three frames are enough for the same picture to load further down, so a missing sprite here
    // means that the load was not begun.
    Step(3);
    EXPECT_EQ(tile.Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(tile.Get<Image>()->sprite, nullptr);

    RectAt("Tile").SetY(-600);
    // The tile was moved directly and not by scrolling, so the hider is told to look again.
    list.Get<ScrollHider>()->OnScroll();
    Step(3);
    EXPECT_EQ(tile.Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(Require(tile.Get<Image>()->sprite.get()).Name(), "Card_Deputy");

    // A group inside an entry is hidden by its own place; one in a hidden entry is left alone.
    Node& far = tile.CreateChild("Far");
    AnchoredRect::Of(far).SetY(-3000);
    far.Add<CanvasGroup>();
    Node& hidden = list.CreateChild("Hidden");
    hidden.Add<CanvasGroup>();
    hidden.SetActive(false);
    // This place is out of view, so an alpha that stays 1 can come only from skipping the inactive
    // entry.
    AnchoredRect::Of(hidden).SetY(-3000);
    // UpdateArray has to run again after groups were added. It judges them at once, without a
    // frame in between.
    list.Get<ScrollHider>()->UpdateArray();
    EXPECT_EQ(tile.Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(far.Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(hidden.Get<CanvasGroup>()->alpha, 1);
    far.Destroy();
    hidden.Destroy();
    Step();

    // The answer to the first of these comes after the second has replaced it.
    tile.Get<LazyImage>()->SetData("Card_Bison", "graphics/ui");
    tile.Get<LazyImage>()->SetData("Card_Tinker", "never opened");
    Step(3);
    // The late answer for "Card_Bison" is dropped and the bundle that was never opened delivers
    // nothing, so the earlier picture stays.
    EXPECT_EQ(tile.Get<Image>()->sprite->Name(), "Card_Deputy");
}

TEST_F(WidgetTest, AnAnimatedPictureLoops)
{
    GifViewer& viewer =
        *Build(
             R"({"name": "Gif", "Image": {}, "AspectFitter": {}, "GifViewer": {"rimg": "$.", "aspectRatioFitter": "$."}})")
             .Get<GifViewer>();
    const auto gif = std::make_shared<GifData>();
    gif->frames = {{Assets().Load<Sprite>("Logo"), 0.09f}, {Assets().Load<Sprite>("Glow"), 0.09f}};
    gif->ratio = 2;
    viewer.LoadGif(gif);
    // Looks at 0, 0.1 and 0.2 s. With 0.09 s a frame the second picture begins at 0.09 s and the
    // first returns at 0.18 s.
    for (const char* shown : {"Logo", "Glow", "Logo"}) {
        EXPECT_EQ(viewer.rimg->sprite->Name(), shown);
        Pass(0.1);
    }
    // A ratio of 2 shows the full width and 1 / 2 of the height, centred from 0.25 to 0.75.
    EXPECT_EQ(viewer.rimg->crop, (Rect{{0, 0.25f}, {1, 0.75f}}));
    // A picture without frames switches the image off, so the last frame of the old one does not
    // linger.
    viewer.LoadGif(std::make_shared<GifData>());
    EXPECT_FALSE(viewer.rimg->IsEnabled());
}

TEST_F(WidgetTest, ARecyclingViewMakesOnlyTheCellsThatCoverIt)
{
    Node& view = Build(R"({"name": "View", "OptimizedScrollView": {"size": [400, 400], "itemTemplate": "$Item"},
        "OSV_Test": {"osv": "$.", "itemCount": 1000}, "children": [{"name": "Item", "AnchoredRect": {}}]})");
    Step();
    EXPECT_EQ(CountShown(view), 3 * 3);
    // The wheel is handled within the call. Four cells now cover the view, and the other five are
    // hidden but kept, so the children remain the template and nine cells for 1000 items.
    view.Get<OptimizedScrollView>()->OnWheel({.wheel = {0, -332.5f}});
    EXPECT_EQ(CountShown(view), 4);
    EXPECT_EQ(view.ChildCount(), 1 + 3 * 3);
}

} // namespace

} // namespace cb
