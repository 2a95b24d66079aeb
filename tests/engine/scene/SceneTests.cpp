/*
 * Checks the life of nodes and components: hook order, destruction, copying, reading from JSON,
 * transforms and changes of scene. The tests spawn nodes from JSON text that names the component
 * types declared here, which the Scene fixture registers first, and then run frames with Step.
 * Tracer writes its hooks into one global string, which TakeTrace returns and empties, so a test
 * sees just what happened since the last call. Destroy takes effect at the end of a frame, which
 * is why several tests step before they look at their references.
 */
#include "engine/base/Signal.h"
#include "engine/scene/ActionList.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

std::string trace;

// Appends "Name.hook " to the trace for each hook, so one string comparison checks both which
// hooks ran and in what order.
class Tracer : public Component {
    void Note(const char* a_hook) { trace += GetNode().Name() + '.' + a_hook + ' '; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Thrower : public Component {
    void Update() override { throw std::runtime_error("broken"); }
};

// Right is 7 and not 1, so a reader that took a name's position for its value would give the wrong
// side.
enum class ESide : uint8_t { Left, Right = 7 };

struct Counter : Component {
    struct Link {
        // A reference given as a Field has to be bound, and reading refuses a link without "to";
        // one given as Optional, like Counter's "outside", may stay empty. Plain fields left out
        // of the JSON keep their defaults.
        static void Describe(Type<Link>& a_type) { a_type.Field("to", &Link::to); }

        Ref<Counter> to;
    };

    static void Describe(Type<Counter>& a_type)
    {
        a_type.Field("count", &Counter::count);
        a_type.Field("side", &Counter::side);
        a_type.Field("links", &Counter::links);
        a_type.Optional("outside", &Counter::outside);
        // Makes Add callable by name from an ActionList, as in "Add 2".
        a_type.Action("Add", &Counter::Add);
    }

    void Add(int a_amount) { count += a_amount; }

    int count = 0;
    ESide side = ESide::Left;
    std::vector<Link> links;
    Ref<Node> outside;
};

struct Lever : Component {
    static void Describe(Type<Lever>& a_type) { a_type.Field("onPull", &Lever::onPull); }

    ActionList onPull;
};

struct Scene : StageTest {
    Scene() { types.Add<Tracer, Thrower, Counter, Lever>(); }

    static std::string TakeTrace() { return std::exchange(trace, ""); }
};

TEST_F(Scene, RunsHooksInThePromisedOrder)
{
    // The trace is global, so whatever an earlier test left in it is dropped first.
    TakeTrace();
    const Ref<Node> root = &Spawn(R"({"name": "A", "Tracer": {}, "children": [
        {"name": "B", "Tracer": {"enabled": false}}, {"name": "C", "active": false, "Tracer": {}}]})");
    // B is disabled but still created, while C, on an inactive node, is not. Both creations come
    // before the first enable, and start waits for a frame.
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable ");

    Object listener;
    // Connected in the reverse of the order they run in, so the trace cannot come out right by
    // order of connection.
    for (const EPhase phase : {EPhase::Draw, EPhase::Layout, EPhase::Animation, EPhase::Input})
        stage.On(phase).Connect(listener, [phase] { trace.append(EnumName(phase)).append(" "); });
    StartTask(listener, []() -> Task {
        co_await NextFrame();
        trace += "task ";
        co_await EndOfFrame();
        trace += "end ";
    });
    // Asked for before the frame, yet the whole frame still runs and the node goes at its end.
    root->Destroy();
    Step(0.05);
    // The task resumes after Update and before Animation, and its last part runs after Draw. B was
    // never enabled, so it is destroyed without a disable; C was never created and leaves no
    // trace.
    EXPECT_EQ(TakeTrace(), "A.start A.fixed A.fixed Input A.update task Animation A.late Layout Draw end "
                           "A.disable A.destroy B.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(Scene, AHandlerMayDestroyItsOwnNodeAndAnExceptionCostsOneHook)
{
    Signal<> signal;
    const Ref<Counter> counter = Spawn(R"({"Thrower": {}, "Counter": {}, "Tracer": {}})").Get<Counter>();
    signal.Connect(*counter, [&] {
        // The node lives until the frame ends, so the handler can go on using its counter on the
        // next line.
        counter->GetNode().Destroy();
        counter->Add(1);
    });
    signal.Emit();
    Step();
    // The connection went with the counter; if it were still there, the handler would go through
    // an empty reference.
    signal.Emit();
    Step();
    EXPECT_FALSE(counter);
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("Node.update"));
    // One entry for two steps: the thrower ran in the first, and its exception did not keep
    // Tracer's update from running.
    EXPECT_THAT(std::exchange(exceptions, {}), testing::ElementsAre("broken"));
}

TEST_F(Scene, ACopyRefersToItsOwnPartsAndStillToWhatIsOutside)
{
    Node& original = Spawn(R"({"Counter": {"side": "Right", "links": [{"to": "$Inner"}]}, "children": [
        {"name": "Lever", "Lever": {"onPull": ["Add 2", "$Inner.Add", "$Inner.SetActive false"]}},
        {"name": "Inner", "Counter": {"count": 10}}]})");
    Node& outside = NewNode();
    original.Get<Counter>()->outside = &outside;

    const Counter& copy = Instantiate(*original.Get<Counter>());
    // "Add 2" has its own argument and finds the Counter on the node above the lever, so the
    // copy's count is 2. "$Inner.Add" has none and takes the 5 passed here, so 10 becomes 15.
    copy.GetNode().GetInChildren<Lever>()->onPull.Invoke(5);

    EXPECT_EQ(copy.side, ESide::Right);
    EXPECT_EQ(copy.outside, &outside);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.links.at(0).to->count, 15);
    EXPECT_FALSE(copy.links.at(0).to->GetNode().IsActive());
    // The original's inner counter keeps its 10, so the copied actions and links point into the
    // copy.
    EXPECT_EQ(original.Get<Counter>()->links.at(0).to->count, 10);
}

TEST_F(Scene, FaultyContentIsRefusedWithItsReason)
{
    // Pairs of content and a part of the message expected. They are read but not spawned, so the
    // refusal has to come from reading.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Countre": {}})", "unknown component"},
        {R"({"Counter": {"side": "Up"}})", "not one of Left, Right"},
        {R"({"Counter": {"links": [{}]}})", "\"to\" unbound"},
        {R"({"Counter": {"links": [{"to": "$A"}]}, "children": [{"name": "A"}]})", "no Counter"},
        {R"({"Lever": {"onPull": "Add"}})", "action \"Add\""},
        {R"({"Counter": {}, "Lever": {"onPull": "Add many"}})", "expected a number"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Read(entry.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(entry.second)));
}

TEST_F(Scene, TransformsFollowTheirParentsAndSurviveAMove)
{
    Node& parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2, "children": [{"position": [1, 0]}]})");
    Node& child = parent.Child(0);
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved to (10, 2).
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(10, 2)), 1e-5f);
    parent.SetPosition({20, 0});
    // Keeping the world writes it into the local transform: the place becomes (20, 2) and the
    // parent's scale of 2 becomes the child's own.
    child.SetParent(stage.Scene(), EKeep::World);
    EXPECT_LT(glm::distance(child.Position(), Vec2(20, 2)), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec2(2));
    // A node under its own child would close a loop, so the tree refuses it.
    EXPECT_THROW(parent.SetParent(parent.CreateChild("Below")), std::logic_error);
}

// The world of a node worked out from scratch, from the local transforms alone.
Affine Composed(const Node& a_node)
{
    const Affine local = Affine::From(a_node.Position(), a_node.Rotation(), a_node.Scale());
    return a_node.Parent() ? Composed(*a_node.Parent()) * local : local;
}

float ComposedZ(const Node& a_node)
{
    // Z adds up along the parents; neither turn nor scale affects it.
    return a_node.Z() + (a_node.Parent() ? ComposedZ(*a_node.Parent()) : 0);
}

// Worlds are kept between reads, so each change is made after they have been read, and the deepest is read first.
TEST_F(Scene, AWorldIsWorkedOutAgainAfterAChangeAtAnyHeight)
{
    Node& top = NewNode();
    Node& middle = top.CreateChild("Middle");
    Node& bottom = middle.CreateChild("Bottom");
    Node& other = top.CreateChild("Other");
    other.SetPosition({-3, 4});
    bottom.SetPosition({1, 0});

    // The changes build on one another: each starts from the tree the last one left.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"the top moves",
         [&] {
             top.SetPosition({5, 1});
         }},
        {"the middle turns", [&] { middle.SetRotation(30); }},
        {"the top grows",
         [&] {
             // Uneven scale above a middle turned by 30 degrees skews what hangs below it, so the
             // axes are compared as well as the origin.
             top.SetScale({2, 3});
         }},
        {"the top rises", [&] { top.SetZ(2); }},
        {"the bottom moves in the world",
         [&] {
             bottom.SetWorldPosition({7, 7});
         }},
        {"the bottom goes under a sibling of the middle", [&] { bottom.SetParent(other); }},
        {"the sibling moves",
         [&] {
             other.SetPosition({0, -2});
         }},
        {"the bottom comes back, keeping its place", [&] { bottom.SetParent(middle, EKeep::World); }},
        {"the middle is reset", [&] { middle.ResetTransform(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        for (const Node* node : {&top, &middle, &bottom, &other})
            node->World();
        const Vec2 placeBefore = bottom.WorldPosition();
        change();
        for (const Node* node : {&bottom, &other, &middle, &top}) {
            const Affine expected = Composed(*node);
            EXPECT_LT(glm::distance(node->World().origin, expected.origin), 1e-4f) << node->Name();
            EXPECT_LT(glm::distance(node->World().x, expected.x), 1e-4f) << node->Name();
            EXPECT_LT(glm::distance(node->World().y, expected.y), 1e-4f) << node->Name();
            EXPECT_FLOAT_EQ(node->WorldZ(), ComposedZ(*node)) << node->Name();
        }
        // The wording of the name chooses this extra check, so a renamed case would lose it.
        if (std::string_view(name).ends_with("keeping its place")) {
            EXPECT_LT(glm::distance(bottom.WorldPosition(), placeBefore), 1e-4f);
        }
    }
}

TEST_F(Scene, LoadingASceneDestroysTheLastOneExceptWhatWasKept)
{
    const Ref<Node> dropped = &NewNode();
    const Ref<Node> kept = &NewNode();
    stage.KeepAcrossScenes(*kept);
    const Ref<Node> loaded = &stage.LoadScene(*Read("{}"));
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept->IsActiveInTree() && loaded->IsActiveInTree());
}

} // namespace
} // namespace cb
