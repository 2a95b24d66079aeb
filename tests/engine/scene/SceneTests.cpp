#include "engine/base/Signal.h"
#include "engine/scene/ActionList.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

std::string trace;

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

enum class ESide : uint8_t { Left, Right = 7 };

struct Counter : Component {
    struct Link {
        static void Describe(Type<Link>& a_type) { a_type.Field("to", &Link::to); }

        Ref<Counter> to;
    };

    static void Describe(Type<Counter>& a_type)
    {
        a_type.Field("count", &Counter::count);
        a_type.Field("side", &Counter::side);
        a_type.Field("links", &Counter::links);
        a_type.Optional("outside", &Counter::outside);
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
    TakeTrace();
    const Ref<Node> root = &Spawn(R"({"name": "A", "Tracer": {}, "children": [
        {"name": "B", "Tracer": {"enabled": false}}, {"name": "C", "active": false, "Tracer": {}}]})");
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable ");

    Object listener;
    for (const EPhase phase : {EPhase::Draw, EPhase::Layout, EPhase::Animation, EPhase::Input})
        stage.On(phase).Connect(listener, [phase] { trace.append(EnumName(phase)).append(" "); });
    StartTask(listener, []() -> Task {
        co_await NextFrame();
        trace += "task ";
        co_await EndOfFrame();
        trace += "end ";
    });
    root->Destroy();
    Step(0.05);
    EXPECT_EQ(TakeTrace(), "A.start A.fixed A.fixed Input A.update task Animation A.late Layout Draw end "
                           "A.disable A.destroy B.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(Scene, AHandlerMayDestroyItsOwnNodeAndAnExceptionCostsOneHook)
{
    Signal<> signal;
    const Ref<Counter> counter = Spawn(R"({"Thrower": {}, "Counter": {}, "Tracer": {}})").Get<Counter>();
    signal.Connect(*counter, [&] {
        counter->GetNode().Destroy();
        counter->Add(1);
    });
    signal.Emit();
    Step();
    signal.Emit();
    Step();
    EXPECT_FALSE(counter);
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("Node.update"));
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
    copy.GetNode().GetInChildren<Lever>()->onPull.Invoke(5);

    EXPECT_EQ(copy.side, ESide::Right);
    EXPECT_EQ(copy.outside, &outside);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.links.at(0).to->count, 15);
    EXPECT_FALSE(copy.links.at(0).to->GetNode().IsActive());
    EXPECT_EQ(original.Get<Counter>()->links.at(0).to->count, 10);
}

TEST_F(Scene, FaultyContentIsRefusedWithItsReason)
{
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
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(10, 2)), 1e-5f);
    parent.SetPosition({20, 0});
    child.SetParent(stage.Scene(), EKeep::World);
    EXPECT_LT(glm::distance(child.Position(), Vec2(20, 2)), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec2(2));
    EXPECT_THROW(parent.SetParent(parent.CreateChild("Below")), std::logic_error);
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
