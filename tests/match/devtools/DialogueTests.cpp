/*
 * Plays dialogue lines in a running match frame by frame and checks what the view shows: slides,
 * text fades, bubble widths and the closing after the last line. Tests push lines straight into
 * the view's queue, take them with DisplayNextStep or cut them with StopDialogue, and mostly let
 * Settle run the change out before they read the result. The layer test goes through the
 * controller instead, to see whose lines Init queues.
 */
#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedText.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/dialogue/Dialogue.h"
#include "match/dialogue/DialogueController.h"
#include "match/world/terrain/TerrainManager.h"
#include "tests/match/flow/MatchTest.h"

namespace cb {
namespace {

using EPosition = DialogueData::EPosition;
using EY = DialogueData::EDialogueYPosition;

// The map's view, in a match on the flats.
class Dialogues : public MatchTest {
protected:
    // The panel belongs to the match, so Begin has to run before the controller looks for it.
    // Closing the view afterwards lets a test see its first line open it again.
    Dialogues()
    {
        Begin();
        controller().DisplayNextStep(); // finds and shows the match's panel
        view().CloseDialogue();
    }

    static DialogueController& controller()
    {
        return Require(dynamic_cast<DialogueController*>(core().terrainManager->dialogueController.Get()));
    }
    static Dialogue& view() { return Require(controller().dialogue.Get()); }
    static float SlideAlpha() { return view().dialogueAnimObject->Get<CanvasGroup>()->alpha; }
    static float CharacterX() { return view().characterRtrsf->X(); }
    static std::shared_ptr<const Sprite> Picture(std::string_view a_name)
    {
        return core().assetLoader->GetAsset<Sprite>(a_name);
    }

    // Appends to the view's own queue without starting anything; the line waits until
    // DisplayNextStep or StopDialogue takes it. A divide factor of 1 leaves the bubble at full
    // width.
    static void Queue(std::string_view a_picture, std::string a_text, EPosition a_position, float a_divide = 1)
    {
        view().steps.push_back({.sprite = Picture(a_picture),
                                .locKeyText = std::move(a_text),
                                .imagePosition = a_position,
                                .dialogueYPosition = EY::middle,
                                .divideSizeFactor = a_divide});
    }

    // Steps until the running change ends, and gives its length in frames.
    int Settle()
    {
        // The cap of 600 frames, ten seconds at 60 frames a second, turns a change that never ends
        // into a wrong result instead of a hang.
        int frames = 0;
        while (view().IsAnimating() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }

    // The lowest alpha that the character's slide and the text reach while the change runs.
    std::pair<float, float> LowestAlphas()
    {
        // Both minima start from the values before the first Step, because DisplayNextStep may
        // already have lowered an alpha by then.
        float slide = SlideAlpha();
        float text = view().textDisplayer->TextComponent().Alpha();
        while (view().IsAnimating()) {
            Step();
            slide = std::min(slide, SlideAlpha());
            text = std::min(text, view().textDisplayer->TextComponent().Alpha());
        }
        return {slide, text};
    }
};

// A first line slides in over 0.35 s, which is 21 frames at 60 a second, give or take two. The low
// alpha is read before any Step, so the slide has to start faded within the call itself.
TEST_F(Dialogues, TheFirstLineSlidesInAndTheSameSpeakerOnlyFadesItsText)
{
    Queue("Character_Marshal", "One", EPosition::BottomLeft);
    Queue("Character_Marshal", "Two", EPosition::BottomLeft);
    view().DisplayNextStep();
    EXPECT_TRUE(view().isDisplayed());
    EXPECT_LT(SlideAlpha(), 0.5f);
    EXPECT_NEAR(Settle(), 0.35 * 60, 2);
    EXPECT_EQ(SlideAlpha(), 1);
    EXPECT_EQ(CharacterX(), 0);
    EXPECT_EQ(view().textDisplayer->TextComponent().GetText(), "One");

    // With speaker and corner unchanged, the slide's alpha must stay at 1 and the character must
    // not move, while the text drops almost to nothing and comes back with the new words.
    view().DisplayNextStep();
    const float x = CharacterX();
    const auto [slide, text] = LowestAlphas();
    EXPECT_EQ(slide, 1);
    EXPECT_LT(text, 0.1f);
    EXPECT_EQ(CharacterX(), x);
    EXPECT_EQ(view().textDisplayer->TextComponent().GetText(), "Two");
    EXPECT_EQ(view().textDisplayer->TextComponent().Alpha(), 1);
}

// A change of corner has two halves even for the same speaker: out past the old edge, then in from
// the new one. The picture must still be there at the end.
TEST_F(Dialogues, AnotherCornerLeavesByOneSideAndComesInByTheOther)
{
    Queue("Character_Marshal", "One", EPosition::BottomLeft);
    Queue("Character_Marshal", "Two", EPosition::TopRight);
    view().DisplayNextStep();
    Settle();
    view().DisplayNextStep();
    float leftmost = CharacterX();
    // The anchor tells the halves apart: its x is 0 while the character hangs on the left and 1
    // once it belongs to the right corner. The loop ends at that switch, so leftmost covers the
    // way out.
    while (view().IsAnimating() && view().characterRtrsf->AnchorMin().x == 0) {
        Step();
        leftmost = std::min(leftmost, CharacterX());
    }
    EXPECT_LT(leftmost, -250); // out by the left
    Step();
    EXPECT_GT(CharacterX(), 250); // in from the right
    Settle();
    EXPECT_EQ(view().characterRtrsf->AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(CharacterX(), 0);
    EXPECT_EQ(view().characterImg->sprite, Picture("Character_Marshal"));
}

// Counts the queue to see which call took a line. The first call takes "One" and leaves two; the
// second comes three frames into the slide and must leave both there.
TEST_F(Dialogues, ALineIsNotCutByAnotherButIsByAStop)
{
    Queue("Character_Marshal", "One", EPosition::BottomLeft);
    Queue("Character_Rattler", "Two", EPosition::BottomRight);
    Queue("Character_Fuse", "Three", EPosition::BottomRight);
    view().DisplayNextStep();
    Step(3);
    view().DisplayNextStep();
    EXPECT_EQ(view().Steps().size(), 2u);
    Settle();

    // This call takes "Two". The stop then cuts its slide and moves straight on to "Three", which
    // empties the queue.
    view().DisplayNextStep();
    Step(3);
    view().StopDialogue();
    EXPECT_EQ(view().CurrentStep()->locKeyText, "Three");
    EXPECT_TRUE(view().Steps().empty());
}

// Stopping a fade halfway could leave the text component at a partial alpha, so the line after it
// must end at exactly 1.
TEST_F(Dialogues, AStopInTheMiddleOfATextFadeLeavesTheNextLineReadable)
{
    Queue("Character_Marshal", "One", EPosition::BottomLeft);
    Queue("Character_Marshal", "Two", EPosition::BottomLeft);
    Queue("Character_Rattler", "Three", EPosition::BottomRight);
    view().DisplayNextStep();
    Settle();
    view().DisplayNextStep();
    Step(4);
    // Proves that the stop really falls inside the fade; without it the test could pass with
    // nothing interrupted.
    ASSERT_LT(view().textDisplayer->TextComponent().Alpha(), 1);
    view().StopDialogue();
    Settle();
    EXPECT_EQ(view().textDisplayer->TextComponent().GetText(), "Three");
    EXPECT_EQ(view().textDisplayer->TextComponent().Alpha(), 1);
}

// With the queue empty, DisplayNextStep starts the exit. The view counts as displayed until that
// has run out, and then lets go of the sprite.
TEST_F(Dialogues, TheLastLineLeavesAndTheViewCloses)
{
    Queue("Character_Marshal", "One", EPosition::BottomRight);
    view().DisplayNextStep();
    Settle();
    view().DisplayNextStep();
    EXPECT_TRUE(view().isDisplayed());
    Settle();
    EXPECT_FALSE(view().isDisplayed());
    EXPECT_FALSE(view().characterImg->sprite);
}

// No line is left to move on to here, so the stop has to end the exit early: one frame later the
// view is closed and nothing is animating.
TEST_F(Dialogues, AStopWhileTheLastLineLeavesClosesTheView)
{
    Queue("Character_Marshal", "One", EPosition::BottomLeft);
    view().DisplayNextStep();
    Settle();
    view().DisplayNextStep();
    Step(3);
    view().StopDialogue();
    Step();
    EXPECT_FALSE(view().isDisplayed());
    EXPECT_FALSE(view().IsAnimating());
}

// The full bubble is the safe area less 375, and the factor divides that result. A safe area 1375
// wide would give 1000, and 500 for a factor of 2.
TEST_F(Dialogues, ABubbleOfADividedLineIsNarrower)
{
    Queue("Character_Marshal", "Wide", EPosition::BottomLeft);
    Queue("Character_Rattler", "Narrow", EPosition::BottomRight, 2);
    view().DisplayNextStep();
    Settle();
    const float wide = view().speechBubbleRtrsf->Width();
    EXPECT_EQ(wide, view().safeAreaRtrsf->Width() - 375);
    view().DisplayNextStep();
    Settle();
    EXPECT_FLOAT_EQ(view().speechBubbleRtrsf->Width(), wide / 2);
    EXPECT_EQ(view().speechBubbleRtrsf->AnchorMin().x, 1);
}

// Layer2 has lines of its own, while All falls back to the controller's default data.
TEST_F(Dialogues, ALayerWithoutLinesTakesTheDefaultOnes)
{
    DialogueController& map = controller();
    const auto briefing = map.data_Layer2;
    ASSERT_TRUE(briefing);
    EXPECT_EQ(map.GetLayerData(EQuorvLayer::Layer2), briefing.get());
    EXPECT_EQ(map.GetLayerData(EQuorvLayer::All), map.data.get());

    // Once the known lines are the default, Layer8 must queue just as many. The pointer checks
    // have to come before this, since afterwards both calls would give the same data.
    map.data = briefing;
    map.Init(EQuorvLayer::Layer8);
    EXPECT_EQ(view().Steps().size(), briefing->steps.size());
    map.SkipDialogue();
    EXPECT_TRUE(view().Steps().empty());
}

} // namespace
} // namespace cb
