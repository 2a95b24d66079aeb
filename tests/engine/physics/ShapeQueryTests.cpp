/*
 * Asks which colliders a shape overlaps or meets on its way, in a scene of a hollow polygon, a
 * turned box and a scaled circle. Two more circles, one disabled and one on another layer, must
 * never be reported.
 */
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeQueries.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

// A mask with the bit of layer 3, which the children take from their parent unless they name their
// own.
constexpr uint32_t kObstacles = 1 << 3;

struct ShapeQueries : StageTest {
    ShapeQueries()
    {
        RegisterPhysicsTypes(types);
        Spawn(R"({"layer": 3, "children": [
            {"name": "Cup", "position": [10, 0], "PolygonCollider": {"points":
                [[-2, -2], [2, -2], [2, 2], [1, 2], [1, -1], [-1, -1], [-1, 2], [-2, 2]]}},
            {"name": "Diamond", "position": [5, 0], "rotation": 45, "BoxCollider": {"size": 2}},
            {"name": "Ball", "scale": 2, "CircleCollider": {"radius": 0.5}},
            {"name": "Off", "position": [2, 0], "CircleCollider": {"enabled": false}},
            {"name": "Elsewhere", "position": [2, 0], "layer": 0, "CircleCollider": {}}]})");
    }
};

TEST_F(ShapeQueries, OverlapsRespectRotationHollowsAndLayers)
{
    // The ball's radius is 0.5 * 2 = 1. The diamond reaches 5 + 1.414 on its axis, so 6.3 is
    // inside, while (5.9, 0.9) lies in the unturned box but outside the turned one. A circle of
    // radius 0 tests a point, and NaN overlaps nothing.
    const std::pair<Shape, std::string_view> cases[] = {
        {Shape::Circle({1.4f, 0}, 0.5f), "Ball"},   {Shape::Circle({2, 0}, 0.5f), ""},
        {Shape::Circle({6.3f, 0}, 0), "Diamond"},   {Shape::Circle({5.9f, 0.9f}, 0), ""},
        {Shape::Circle({10, 1}, 0.9f), ""},         {Shape::Circle({8.5f, 0}, 0.1f), "Cup"},
        {Shape::Box({10, 0}, {0.9f, 9}), "Cup"},    {Shape::Box({0, 0}, {3, 3}), "Ball"},
        {Shape::Circle({std::nanf(""), 0}, 1), ""},
    };
    for (const auto& [shape, expected] : cases) {
        std::string names;
        for (const Collider* collider : FindOverlaps(shape, kObstacles))
            names += collider->GetNode().Name();
        EXPECT_EQ(names, expected) << shape.points[0].x;
    }
}

TEST_F(ShapeQueries, ACastGivesOneHitForEachColliderNearestFirst)
{
    // The direction's length of 3 does not scale the distances. The ball is touched at the start,
    // hence 0; the cup's side at 8 stops the circle's centre at 7.5.
    const std::vector<CastHit> hits = CastAll(Shape::Circle({0, 0}, 0.5f), {3, 0}, 20, kObstacles);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 4.5f - std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(hits[2].centroid.x, 7.5f, 1e-3f);
    EXPECT_NEAR(hits[2].normal.x, -1, 1e-3f);

    const Shape aboveTheCup = Shape::Box({10, 5}, {1, 1});
    // The box is 1 high, so its centre rests 0.5 above the cup's floor at -1. That takes 5.5
    // cells, more than the 5 allowed next.
    EXPECT_NEAR(CastAll(aboveTheCup, {0, -1}, 20, kObstacles).at(0).centroid.y, -0.5f, 1e-3f);
    EXPECT_THAT(CastAll(aboveTheCup, {0, -1}, 5, kObstacles), testing::IsEmpty());
}

} // namespace
} // namespace cb
