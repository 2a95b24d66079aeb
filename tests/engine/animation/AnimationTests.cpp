/*
 * Checks tweens, sequences, clips and state machines by turning a clock by hand and looking at the
 * nodes they move. A test component offers fields that tweens and clips set by name, and actions
 * that clip events call. It gathers text in the order of the calls, so one string shows which
 * events fired, how often and in what order. The types are registered in the fixture's
 * constructor, before a template names them.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

// Describe makes the fields reachable by paths such as "color.a" or "Lamp.label", and the actions
// by event texts such as "Note a".
struct Lamp : Component {
    static void Describe(Type<Lamp>& a_type)
    {
        a_type.Field("color", &Lamp::color);
        a_type.Field("label", &Lamp::label);
        a_type.Action("Note", &Lamp::Note);
        a_type.Action("Hold", &Lamp::Hold);
    }

    void Note(const std::string& a_text) { notes += a_text; }
    // Stops the player from within one of its own events, in the middle of a frame.
    void Hold() { GetNode().Get<ClipPlayer>()->SetSpeed(0); }

    Color color;
    std::string label;
    std::string notes;
};

// The count lives in the hook, so two animators sharing one hook would show 2 on the second.
struct CountEntries : StateHook {
    void OnEnter(Animator& a_animator) override { a_animator.SetParameter("Entries", ++count); }

    int count = 0;
};

struct Animation : StageTest {
    Animation()
    {
        RegisterAnimationTypes(types);
        types.Add<Lamp, CountEntries>();
    }
};

TEST_F(Animation, EveryEaseIsContinuousUpToItsEnds)
{
    for (int index = static_cast<int>(EEase::Smooth); index <= static_cast<int>(EEase::OutElastic); ++index) {
        const auto ease = static_cast<EEase>(index);
        // Neighbouring points 0.001 apart may differ by 0.03 at most, which catches a jump
        // anywhere, including between 0.999 and 1.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.03f) << EnumName(ease) << step;
    }
}

TEST_F(Animation, TweensEndExactlyAndCanBeControlledByTarget)
{
    Node& node = NewNode();
    int completions = 0;
    TweenPosition(node, {0.1f, 7}, 0.35f).Delay(0.1f).OnComplete(node, [&] { ++completions; });
    // Moved far away during the delay. Floats near a million are 0.0625 apart, so adding a
    // difference to such a start would miss 0.1, and the last step has to set the end value
    // itself.
    node.SetPosition({1e6f, 0});
    Step(0.1, 5);
    EXPECT_EQ(node.Position(), Vec2(0.1f, 7));

    TweenScale(node, 3, 1).Ease(EEase::Linear).OnComplete(node, [&] { ++completions; });
    Step(0.25);
    PauseTweens(node);
    Step(0.25);
    // From 1 to 3 in 1 s, the scale is 1 + 2 * 0.25 = 1.5 after the first step, and the paused
    // step adds nothing.
    EXPECT_FLOAT_EQ(node.Scale().x, 1.5f);
    CompleteTweens(node);
    EXPECT_EQ(node.Scale(), Vec2(3));

    TweenRotation(node, 90, 1).OnComplete(node, [&] { ++completions; });
    KillTweens(node);
    PunchScale(node, Vec2(1), 0.5f, 10, 1);
    TweenPosition(node, {5, 5}, 0.2f).Loops(4, ELoop::Yoyo);
    Step(0.1, 12);
    // The two are the first move and the scale that was completed by hand. Killing the rotation
    // does not count as completing it.
    EXPECT_EQ(completions, 2);
    // A punch ends where it began, and so does a yoyo with an even number of loops: 4 * 0.2 = 0.8
    // s, within the 1.2 s that passed.
    EXPECT_EQ(node.Scale(), Vec2(3));
    EXPECT_EQ(node.Position(), Vec2(0.1f, 7));
}

TEST_F(Animation, ASequenceRunsItsPartsInTurnAndSurvivesTheirTargets)
{
    Lamp& lamp = NewNode().Add<Lamp>();
    Node& shortLived = NewNode();
    TweenScale(shortLived, 2, 1).OnComplete(lamp, [] { FAIL(); });
    // The fade and the joined scale share 0 to 0.2 s, the pause lasts to 0.4 s and the second fade
    // to 0.6 s. At 0.5 s it is half done, so alpha is 0.5.
    Sequence(lamp)
        .Append(TweenField(lamp, "color.a", 0, 0.2f))
        .Join(TweenScale(shortLived, 2, 0.2f))
        .AppendCall({lamp, [&] { lamp.Note(lamp.color.a == 0 ? "dark " : "early "); }})
        .AppendInterval(0.2f)
        .Append(TweenField(lamp, "color.a", 1, 0.2f).Ease(EEase::Linear))
        .OnComplete(lamp, [&] { lamp.Note("done"); });
    // Destroyed before the first frame. Its own tween must end without calling back, while the
    // sequence carries on without that part.
    shortLived.Destroy();
    Step(0.1, 5);
    EXPECT_NEAR(lamp.color.a, 0.5f, 1e-4f);
    Step(0.3, 4);
    EXPECT_EQ(lamp.color, kWhite);
    EXPECT_EQ(lamp.notes, "dark done");
}

TEST_F(Animation, AClipFiresEachEventOnceInEitherDirectionAndCanBeHeldByOne)
{
    Node& node = Spawn(R"({"Lamp": {}, "children": [{"name": "Arm"}], "ClipPlayer": {"playOnEnable": true, "clip": {
        "tracks": {"Arm": {"position.x": {"0": 0, "1": 10}}, ".": {"Lamp.label": {"0": "off", "0.6": "on"}}},
        "events": {"0": "Note a", "0.5": ["Note b", "Hold"], "1": "Note c"}}}})");
    const Lamp& lamp = *node.Get<Lamp>();
    ClipPlayer& player = *node.Get<ClipPlayer>();

    // 1.5 s would pass the end of the clip, but Hold stops it at 0.5 s. The position is exactly 5,
    // as time stops at the event and not at the frame's end.
    Step(0.3, 5);
    EXPECT_EQ(node.Child(0).Position().x, 5);
    EXPECT_EQ(lamp.label, "off");
    player.SetSpeed(1);
    Step(0.3, 5);
    EXPECT_EQ(node.Child(0).Position().x, 10);
    EXPECT_EQ(lamp.label, "on");
    EXPECT_FALSE(player.IsPlaying());

    player.PlayBackwards();
    Step(0.3, 2);
    // Hold fired on the way back too and left the speed at 0. Setting it to -1 resumes from 0.5 s
    // without firing that event again, hence "abc" and then "cba".
    player.SetSpeed(-1);
    Step(0.3, 2);
    EXPECT_EQ(lamp.notes, "abccba");
    player.SampleAtFraction(0.25f);
    EXPECT_EQ(node.Child(0).Position().x, 2.5f);
}

TEST_F(Animation, ALoopKeepsItsPhaseAndItsEventsAcrossTheWrap)
{
    Node& node = Spawn(R"({"Lamp": {}, "ClipPlayer": {"playOnEnable": true, "clip": {"loop": true,
        "tracks": {".": {"rotation": {"0": 0, "1": 100}}}, "events": {"0": "Note a", "0.95": "Note z"}}}})");
    Step(0.3, 8);
    // Eight frames make 2.4 s, which is 0.4 s into the third round, so the rotation is 40.
    // Restarting at 0 on each wrap would lose the remainder.
    EXPECT_NEAR(node.Rotation(), 40, 0.01f);
    EXPECT_EQ(node.Get<Lamp>()->notes, "azaza");
}

TEST_F(Animation, AClipThatWouldFindNothingIsRefused)
{
    // The error comes when the template is read, before anything plays: a child that does not
    // exist, a part that scale lacks, and an action that the node cannot carry out.
    EXPECT_THROW(Read(R"({"ClipPlayer": {"clip": {"tracks": {"Arm": {"scale": {"0": 1}}}}}})"), DataError);
    EXPECT_THROW(Read(R"({"ClipPlayer": {"clip": {"tracks": {".": {"scale.z": {"0": 1}}}}}})"), DataError);
    EXPECT_THROW(Read(R"({"ClipPlayer": {"clip": {"events": {"0": "Note"}}}})"), DataError);
}

TEST_F(Animation, AStateMachineFollowsTriggersParametersAndClipEnds)
{
    const auto chest = Read(R"({"Animator": {"machine": {
        "triggers": ["Open", "Hide"], "parameters": {"Ready": false, "Entries": 0},
        "states": [
            {"name": "Closed", "transitions": [{"to": "Opening", "trigger": "Open", "when": {"Ready": true}}]},
            {"name": "Opening", "clip": {"length": 0.3}, "hooks": [{"type": "CountEntries"}],
             "transitions": [{"to": "Opened", "atEnd": true}]},
            {"name": "Opened"}],
        "anyState": [{"to": "Closed", "trigger": "Hide"}]}}})");

    // Twice, as each copy must count on its own.
    for (int copy = 0; copy < 2; ++copy) {
        Animator& animator = chest->Instantiate<Animator>();
        animator.SetTrigger("Open");
        Step();
        // The trigger is not lost while Ready is false. It waits, and the transition follows once
        // the parameter is true, without a second SetTrigger.
        EXPECT_EQ(animator.StateName(), "Closed");
        animator.SetParameter("Ready", true);
        // The state is entered in the first of these frames, and its 0.3 s clip has not ended
        // after the third.
        Step(0.1, 3);
        EXPECT_EQ(animator.StateName(), "Opening");
        Step();
        EXPECT_EQ(animator.StateName(), "Opened");
        animator.SetTrigger("Hide");
        Step(0.1, 2);
        EXPECT_EQ(animator.StateName(), "Closed");
        EXPECT_EQ(animator.Parameter("Entries"), Value(1));
    }
}

} // namespace
} // namespace cb
