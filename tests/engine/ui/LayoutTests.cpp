/*
 * Checks where rectangles end up on screen: from the JSON shorthand, after a resize or a change of
 * parent, and under rows, columns and grids. Expected values are screen pixels with the origin at
 * the bottom left, given as left, bottom, right, top. Build runs frames before it returns, so most
 * rectangles can be checked at once; later changes need Step or an explicit rebuild.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, TheShorthandPlacesRectangles)
{
    // Without an anchor a size is centred: 640 - 50 = 590. An offset counts from the anchor, so x
    // = -128 puts the centre at 512 and 200 wide spans 412 to 612. Distances to edges hold
    // whatever the pivot is: 1280 - 8 = 1272. Two opposite edges, or 'fill', outweigh a size. The
    // last case takes the right half, 640 to 1280, less 8 at the sides and 4 above and below.
    const std::pair<std::string, Vec4> cases[] = {
        {"{}", {0, 0, 1280, 720}},
        {"{'size': 100}", {590, 310, 690, 410}},
        {"{'anchor': 'bottom', 'x': -128, 'y': 64, 'w': 200, 'h': 56}", {412, 64, 612, 120}},
        {"{'top': 16, 'right': 8, 'size': [40, 20], 'pivot': 'center'}", {1232, 684, 1272, 704}},
        {"{'anchor': 'topLeft', 'margin': 16, 'size': 32}", {16, 672, 48, 704}},
        {"{'left': 10, 'right': 30, 'w': 5, 'bottom': 0, 'h': 64}", {10, 0, 1250, 64}},
        {"{'anchor': 'fill', 'size': 5, 'spanX': [0.5, 1], 'margin': [8, 4]}", {648, 4, 1272, 716}},
    };
    for (const auto& [rect, at] : cases)
        EXPECT_THAT(AnchoredRect::Of(Build("{'rect': " + rect + "}")), Covers(at.x, at.y, at.z, at.w)) << rect;
    // Unknown keys and anchor names are errors, so a typing mistake in a layout does not pass
    // silently.
    EXPECT_THROW(Build("{'rect': {'width': 3}}"), DataError);
    EXPECT_THROW(Build("{'rect': {'anchor': 'middle'}}"), DataError);
}

TEST_F(Layouts, RectanglesFollowTheWindowTheirNodeAndANewParent)
{
    Build("{'name': 'Box', 'rect': {'right': 0, 'top': 0, 'size': 100}, 'children': ["
          "{'name': 'Dot', 'active': false, 'rect': {'left': 0, 'bottom': 0, 'size': 10}}]}");
    // The width grows by 1.5 and the height by 2. The canvas scales by the height, so the box of
    // 100 units covers 200 pixels.
    application.Resize({1920, 1440});
    Step();
    EXPECT_THAT(Get("Box"), Covers(1720, 1240, 1920, 1440));

    Node& panel = Add<Canvas>().GetNode();
    panel.SetParent(canvas);
    EXPECT_THAT(AnchoredRect::Of(panel), Covers(0, 0, 1920, 1440));

    // A copy that is placed while it is still hidden stays there when it is shown.
    AnchoredRect& copy = Instantiate(Get("Dot"), &Get("Box").GetNode());
    // The point is 20 and 40 pixels from the corner of the box at (1720, 1240); at two pixels to a
    // unit that is position (10, 20).
    copy.GetNode().SetWorldPosition({1740, 1280});
    copy.SetActive(true);
    EXPECT_EQ(copy.Position(), Vec2(10, 20));

    // Kept in the world, the rectangle does not move on screen and its position is recomputed for
    // the new parent.
    copy.GetNode().SetParent(canvas, EKeep::World);
    EXPECT_THAT(copy, Covers(1740, 1280, 1760, 1300));
    copy.SetPosition({5, 5});
    // Without that the position (5, 5) is kept and the rectangle moves: 10 pixels from the corner
    // of the box, 1730 and 1250.
    copy.GetNode().SetParent(Get("Box").GetNode());
    EXPECT_THAT(copy, Covers(1730, 1250, 1750, 1270));
}

TEST_F(Layouts, ARowSharesWhatIsLeftAndClosesOverHiddenChildren)
{
    // Of 440 units, padding takes 20, two gaps 20 and A 40. The other 360 go to B and C in the
    // ratio 1 to 2: 120 and 240. A keeps its height and is centred; B and C fill the height within
    // the padding. The floating child takes no room and covers the whole row.
    Build("{'rect': {'left': 0, 'bottom': 0, 'w': 440, 'h': 100}, 'Row': {'spacing': 10, 'padding': 10}, 'children': ["
          "{'name': 'A', 'rect': {'size': 40}}, {'name': 'B', 'rect': {}}, {'name': 'C', 'rect': {'grow': 2}},"
          "{'name': 'Free', 'rect': {'floating': true}}]}");
    EXPECT_THAT(Get("A"), Covers(10, 30, 50, 70));
    EXPECT_THAT(Get("B"), Covers(60, 10, 180, 90));
    EXPECT_THAT(Get("C"), Covers(190, 10, 430, 90));
    EXPECT_THAT(Get("Free"), Covers(0, 0, 440, 100));

    Get("C").SetActive(false);
    Get("A").GetNode().MoveToLast();
    // Asked of a child, this lays out the row at once, without a frame. With C gone there is one
    // gap, and B gets 440 - 20 - 10 - 40 = 370.
    Get("A").RebuildLayout();
    EXPECT_THAT(Get("B"), Covers(10, 10, 380, 90));
    EXPECT_THAT(Get("A"), Covers(390, 30, 430, 70));
}

TEST_F(Layouts, ALongerTextPushesNestedLayoutsInTheSameFrameAndThenAllRests)
{
    // The text sets the height of the bubble, and bubble and grid set that of the list. In 250
    // units two cells of 100 with a gap of 20 fit, centred with 15 on each side, so the third
    // begins a second row and the grid is 220 high.
    Build(
        "{'name': 'List', 'rect': {'left': 0, 'top': 0, 'w': 250, 'h': 'fit'}, 'Column': {}, 'children': ["
        "{'name': 'Bubble', 'rect': {'h': 'fit'}, 'children': [{'name': 'Words', 'rect': {'margin': 10}, 'Text': {}}]},"
        "{'rect': {'h': 'fit'}, 'Grid': {'cell': 100, 'spacing': 20}, 'children': ["
        "{'rect': {}}, {'rect': {}}, {'name': 'Third', 'rect': {}}]}]}");
    Text& words = Get<Text>("Words");
    words.SetText("Enough words to fill several lines of so narrow a bubble");
    Step();

    // The margin of 10 above and below the words.
    const float bubble = words.PreferredHeight() + 20;
    EXPECT_GT(words.Laid().LineCount(), 2);
    EXPECT_FALSE(words.Overflows());
    // The top stays at 720, so the bottom is 720 - 220 - bubble.
    EXPECT_THAT(Get("List"), Covers(0, 500 - bubble, 250, 720));
    EXPECT_THAT(Get("Third"), Covers(15, 500 - bubble, 115, 600 - bubble));
    // A layout that queued itself again would keep the queue filled, frame after frame.
    EXPECT_TRUE(LayoutQueue::Current().IsEmpty());
}

} // namespace
} // namespace cb
