/*
 * Exercises the viewer for entity templates and animations, together with the free camera and the
 * outline drawer that go with it. The fixture instantiates the viewer's panel on the stage; tests
 * then call its handlers as the widgets would and read back the dropdown, the spawned entity or
 * the line's points.
 */
#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dropdown.h"
#include "match/testscene/AnimatorTest.h"
#include "match/testscene/DrawCollider2D.h"
#include "match/testscene/TestCameraController.h"
#include "match/world/animation/EntityAnimator.h"
#include "tests/match/world/WorldTest.h"

namespace cb {
namespace {

class TestScene : public WorldTest {
protected:
    TestScene()
    {
        // The viewer keeps its filter in the preferences, so this is reset before the panel
        // exists; a filter kept from an earlier run could shorten the list.
        Prefs().SetString(AnimatorTest::kFilterPreference, "");
        Node& panel =
            core().assetLoader->GetAsset<NodeTemplate>("AnimatorTestPanel")->Instantiate(&Stage::Current().Root());
        panel.SetActive(true); // a panel starts hidden
        m_viewer = panel.GetInChildren<AnimatorTest>();
        Step(2);
    }

    AnimatorTest& viewer() const { return *m_viewer; }
    const std::vector<std::string>& options() const { return viewer().entitiesDropdown->Options(); }

private:
    Ref<AnimatorTest> m_viewer;
};

// The filter finds its text anywhere in a name, whatever the case: "DEPUTY" leaves one ghost and
// one unit. The full list is copied first, because the options change under the filter.
TEST_F(TestScene, AFilterMatchesInAnyCaseAndIsKept)
{
    const std::vector<std::string> all = options();
    EXPECT_EQ(all, viewer().EntityNames());
    EXPECT_GT(all.size(), 50u);

    viewer().OnFilterChanged("DEPUTY");
    EXPECT_EQ(options(), (std::vector<std::string>{"Ghost_Deputy", "Unit_Deputy"}));
    EXPECT_EQ(Prefs().GetString(AnimatorTest::kFilterPreference), "DEPUTY");
    viewer().OnFilterChanged("");
    EXPECT_EQ(options(), all);
}

// Walks the whole dropdown, so a template that cannot be spawned or animated is named by the
// trace. The count above 50 keeps an empty list from passing.
TEST_F(TestScene, EveryTemplateSpawnsAtTheOriginAndTakesEveryAnimation)
{
    viewer().OnRotationChange(90);
    std::vector<std::string> spawned;
    for (size_t i = 0; i < options().size(); ++i) {
        SCOPED_TRACE(options()[i]);
        viewer().OnEntityChange(static_cast<int>(i));
        spawned.push_back(options()[i]);
        Entity* entity = viewer().SpawnedEntity();
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->HashId(), options()[i]);
        // TransitionOutAttack is included and taken as the last id. Entities without an animator
        // still get the calls, and the exception check at the end covers them.
        for (int animation = 0; animation <= static_cast<int>(EEntityAnimationId::TransitionOutAttack); ++animation) {
            viewer().OnAnimationChange(animation);
            if (entity->entityAnimator) {
                EXPECT_EQ(static_cast<int>(entity->entityAnimator->CurTriggerId()), animation);
            }
        }
        Step(2);
    }
    EXPECT_EQ(spawned, viewer().EntityNames());
    EXPECT_GT(spawned.size(), 50u);
    viewer().OnReleaseClicked();
    EXPECT_FALSE(viewer().SpawnedEntity());
    EXPECT_TRUE(TakeExceptions().empty());
}

// The shot starts at x = 3 and is at 0 after half a second, so it flies 6 units a second. After
// 0.95 s it is near 3 - 5.7 = -2.7.
TEST_F(TestScene, AnUnturnedProjectileCrossesTheOriginInASecond)
{
    viewer().OnRotationChange(0);
    viewer().SpawnEntity("Projectile_Bullet");
    Entity& shot = Require(viewer().SpawnedEntity());
    EXPECT_THAT(shot.WorldPosition(), IsNear(3, 0));
    Pass(0.5);
    EXPECT_THAT(shot.WorldPosition(), IsNear(0, 0));
    Pass(0.45);
    EXPECT_LT(shot.WorldPosition().x, -2.5f);
}

// A large turn of the wheel must stop at the smallest size instead of passing through zero. The
// starting size is noted first, to compare after recentering.
TEST_F(TestScene, TheFreeCameraZoomsNoCloserThanATenthAndComesBack)
{
    Node& node = core().assetLoader->GetAsset<NodeTemplate>("TestMode")->Instantiate();
    auto& controller = Require(node.GetInChildren<TestCameraController>());
    Step();
    Camera& camera = *controller.cam;
    const float size = camera.size;
    controller.OnScroll({.wheel = {0, 100}});
    EXPECT_FLOAT_EQ(camera.size, TestCameraController::kSmallestSize);
    controller.OnDrag({.delta = {0, 50}});
    EXPECT_NE(camera.GetNode().Position().y, 0);
    controller.RecenterCamera();
    EXPECT_EQ(camera.size, size);
}

// Four segments need five points, the last repeating the first. With radius 2 around (1, 0), a
// quarter turn gives (1, 2) and the full turn (3, 0). The 2 by 4 rectangle then replaces those
// points and runs from (1, 2) back to it.
TEST_F(TestScene, OutlinesCloseOnTheirFirstPoint)
{
    Node& node = Entities().GetNode().CreateChild("Outline");
    auto& outline = node.Add<DrawCollider2D>();
    outline.DrawCircle(2, {1, 0}, 4);
    ASSERT_EQ(outline.line->points.size(), 5u);
    EXPECT_THAT(outline.line->points[1], IsNear(1, 2));
    EXPECT_THAT(outline.line->points[4], IsNear(3, 0));
    outline.DrawRectangle(2, 4, {0, 0});
    EXPECT_EQ(outline.line->points, (std::vector<Vec2>{{1, 2}, {1, -2}, {-1, -2}, {-1, 2}, {1, 2}}));
}

} // namespace
} // namespace cb
