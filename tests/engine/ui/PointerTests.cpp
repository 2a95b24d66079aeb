/*
 * Checks which node a pointer hits and which events follow from it, in which order. A recorder on
 * a node writes every event it receives into one shared log, as the event and then the receiving
 * node's name; a test plays presses and moves in window pixels, then takes the log and compares
 * it. Later tests cover what hides or blocks a hit, and when a button counts a click.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace cb {
namespace {

using testing::ElementsAre;

// The log belongs to the fixture and must be set before the first event, since Note writes through
// the pointer unchecked.
struct Recorder : Component, PressHandler, ClickHandler, DragHandler, DropHandler {
    void Note(const std::string& a_what) const { log->push_back(a_what + " " + GetNode().Name()); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    // A click may also follow a drag that ends on the same node; the flag tells the two apart.
    void OnPointerClick(const PointerEvent& a_event) override { Note(a_event.isDragging ? "dragged click" : "click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Notes what lies under the pointer before the receiver: "over B A" is A being dragged over B.
    void OnDrag(const PointerEvent& a_event) override { Note(a_event.hit ? "over " + a_event.hit->Name() : "off"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }

    std::vector<std::string>* log = nullptr;
};

class Pointers : public UiTest {
protected:
    // The path must name an existing node under the canvas.
    void Record(std::string_view a_path) { canvas.Find(a_path)->Add<Recorder>().log = &log; }
    // Empties the log as well, so each check sees what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    static std::string NameAt(Vec2 a_pixel)
    {
        const Node* hit = UiSystem::Current().HitTest(a_pixel);
        return hit ? hit->Name() : "";
    }

    std::vector<std::string> log;
};

TEST_F(Pointers, EventsBubbleAndComeInOrder)
{
    // Face is what gets hit but it handles nothing, so the events go up to A.
    Build("{'name': 'A', 'rect': {'left': 0, 'w': 200}, 'children': [{'name': 'Face', 'HitArea': {}}]}");
    Build("{'name': 'B', 'rect': {'right': 0, 'w': 200}, 'HitArea': {}}");
    Record("A");
    Record("B");

    // Five pixels are too few for a drag, so this stays a click.
    Press({50, 50}), MoveTo({55, 50}), Release({55, 50});
    EXPECT_THAT(Take(), ElementsAre("down A", "up A", "click A"));
    // B spans 1080 to 1280, so x = 600 is over nothing. The release over B still sends "up" to A,
    // which was pressed; B gets the drop, and nobody a click.
    Press({50, 50}), MoveTo({600, 50}), Release({1200, 50});
    EXPECT_THAT(Take(), ElementsAre("down A", "begin A", "off A", "over B A", "up A", "drop B", "end A"));
    // Dragged and released within A: a click marked as dragged, and no drop.
    Press({50, 50}), Release({150, 50});
    EXPECT_THAT(Take(), ElementsAre("down A", "begin A", "over Face A", "up A", "dragged click A", "end A"));

    // Pointer 1 presses and clicks B while pointer 0 holds A. Cancelling then ends the press on A
    // with "up" but no click.
    Press({50, 50}), Press({1200, 50}, 1), Release({1200, 50}, 1);
    Input::PostCancel();
    Step();
    EXPECT_THAT(Take(), ElementsAre("down A", "down B", "up B", "click B", "up A"));
}

TEST_F(Pointers, APressBecomesADragAtTheSameNumberOfPixelsOnAnyWindow)
{
    Build("{'name': 'A', 'rect': {}, 'HitArea': {}}");
    Record("A");
    // The canvas scales by 1, 2 and 0.5 here, yet 9 pixels remain a click and 11 start a drag: the
    // threshold lies between and is not scaled.
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2560, 1440), Vec2i(640, 360)}) {
        application.Resize(size);
        Press({50, 50}), MoveTo({59, 50}), Release({59, 50});
        EXPECT_THAT(Take(), ElementsAre("down A", "up A", "click A")) << size.y;
        Press({50, 50}), MoveTo({61, 50}), Release({61, 50});
        EXPECT_THAT(Take(), ElementsAre("down A", "begin A", "over A A", "up A", "dragged click A", "end A")) << size.y;
    }
}

TEST_F(Pointers, ATapShorterThanAFrameIsStillSeenByPolling)
{
    // Both arrive before the first frame. The frames are run by hand, because Step goes on until
    // the input has settled and would skip the counts in between.
    Input::PostTouchDown(0, {5, 5});
    Input::PostTouchUp(0, {5, 5});
    for (const int count : {1, 1, 0}) {
        application.Step();
        EXPECT_EQ(Input::TouchCount(), count);
    }
}

TEST_F(Pointers, HitsRespectOrderClipsGroupsScaleAndCameras)
{
    // Raised lies over the centre, 20 wide, and its sorting order puts it above Wide. Wide would
    // reach from 440 to 840, but the clip cuts it to 540 to 740.
    Build("{'name': 'Raised', 'rect': {'size': 20}, 'Canvas': {'sortingOrder': 5}, 'HitArea': {}}");
    Build("{'name': 'Clip', 'rect': {'size': 200}, 'ClipRect': {}, 'CanvasGroup': {}, 'children': ["
          "{'name': 'Wide', 'rect': {'size': 400}, 'HitArea': {}}]}");
    Node& sign = Add<HitArea>({0, 0}).GetNode();
    // The sign stands in the world and is seen through the camera, beneath the screen canvas. Half
    // its width, 3 units, ends between 160 and 190 pixels from the centre.
    sign.Add<Canvas>().space = ECanvasSpace::World;
    sign.ResetTransform();
    AnchoredRect::Of(sign).SetSize({6, 2});

    EXPECT_EQ(NameAt({640, 360}), "Raised");
    EXPECT_EQ(NameAt({700, 360}), "Wide");
    EXPECT_EQ(NameAt({800, 360}), "Drawn");
    EXPECT_EQ(NameAt({830, 360}), "");
    // The centre of the sign is covered by Raised, so the press point must be elsewhere. If none
    // is found, value_or gives the centre and the check fails too.
    EXPECT_FALSE(UiSystem::Current().FindPressPoint(sign).value_or(Vec2(640, 360)) == Vec2(640, 360));

    // Scaled to nothing, Raised has no area to hit, and the group now lets pointers through Wide,
    // so the sign is reached.
    Get("Raised").GetNode().SetUniformScale(0);
    Get<CanvasGroup>("Clip").blocksPointers = false;
    EXPECT_EQ(NameAt({640, 360}), "Drawn");
}

TEST_F(Pointers, AButtonSurvivesItsHandlersAndOnlyClicksWhenItShould)
{
    Build("{'name': 'List', 'CanvasGroup': {}, 'children': [{'name': 'Go', 'rect': {'size': 200}, 'Button': {}}]}");
    const Ref button = &Get<Button>("Go");
    int clicks = 0;
    // The first click throws and the second destroys the button from within its own handler; the
    // button must cope with both.
    button->clicked.Connect(*button, [&] {
        if (++clicks == 1)
            throw std::runtime_error("faulty");
        button->GetNode().Destroy();
    });

    // Released outside the button, so no click.
    Press({640, 360}), Release({0, 0});
    Get<CanvasGroup>("List").interactable = false;
    Tap({640, 360});
    Get<CanvasGroup>("List").interactable = true;
    // The recorder makes the list draggable. The pointer then moves 40 pixels, a drag, and
    // although it is released over the button that must not count.
    Record("List");
    Press({640, 360}), MoveTo({640, 400}), Release({640, 400});
    EXPECT_EQ(clicks, 0);

    Tap({640, 360});
    // The exception was caught and reported, and the next tap shows that the button still works.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(testing::HasSubstr("faulty")));
    Tap({640, 360});
    Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button);
}

} // namespace
} // namespace cb
