/*
 * Checks whole widgets as a player would meet them: glyphs and texture pages of hidden screens,
 * images, scrolling and text entry. Screens are built from JSON, then shown, captured or driven
 * with input. The first tests compare counts of glyphs and textures before and after, as those
 * tell whether something was prepared or let go; the later ones look at pixels, positions and the
 * edited text.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/platform/Platform.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, AHiddenScreensGlyphsArePreparedAsItsDrawingWillTakeThem)
{
    // The screen is hidden, but Title is active in itself and will be seen once the screen is
    // shown. Aside is switched off itself and will not be.
    Node& screen =
        Build("{'name': 'Screen', 'active': false, 'rect': {'size': [800, 300]}, 'children': ["
              "{'name': 'Title', 'rect': {'y': 60, 'size': [800, 100]}, 'Text': {'text': 'Quizzical jackals', "
              "'size': 40, 'outlineWidth': 2}},"
              "{'name': 'Aside', 'active': false, 'rect': {'y': -60, 'size': [800, 100]}, 'Text': {'text': "
              "'Vexed wombats', 'size': 33}}]}");
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The atlas is shared and may already hold glyphs, so differences are compared rather than
    // totals.
    const size_t before = atlas.GlyphCount();
    Text::PrepareGlyphsBelow(screen);
    const size_t prepared = atlas.GlyphCount();
    // The title has ten different letters, and each is needed plain and outlined.
    EXPECT_GT(prepared, before + 10) << "the letters and their outlines";

    screen.SetActive(true);
    Capture();
    // Preparing with another size or outline than the drawing uses would add glyphs here.
    EXPECT_EQ(atlas.GlyphCount(), prepared) << "the drawing found them all";
    screen.Find("Aside")->SetActive(true);
    Capture();
    EXPECT_GT(atlas.GlyphCount(), prepared) << "what stayed hidden was not prepared";
}

// A screen that hides for a while lets the device free the pages that only it shows, a few frames later; one that
// another screen, even hidden, shows is kept. Shown again, the screen's pictures come back whole.
TEST_F(Widgets, AHiddenScreenLetsGoOfThePagesOnlyItShows)
{
    Build("{'name': 'Lobby', 'rect': {'size': [400, 200]}, 'children': ["
          "{'name': 'Own', 'rect': {'left': 0, 'bottom': 0, 'w': 200, 'h': 200}, 'Image': {'sprite': 'Any'}},"
          "{'name': 'Shared', 'rect': {'right': 0, 'bottom': 0, 'w': 200, 'h': 200}, 'Image': {'sprite': 'Any'}}]}");
    Build("{'name': 'Results', 'rect': {'size': 200}, 'Image': {'sprite': 'Any'}}").SetActive(false);
    // Gives both widgets one picture. Each had its own before, since every sprite lookup makes a
    // new one.
    Get<Image>("Results").sprite = Get<Image>("Lobby/Shared").sprite;
    Capture();
    const size_t shown = application.UploadedTextureCount();

    Node& lobby = Require(canvas.Find("Lobby"));
    lobby.SetActive(false);
    LetGoPagesOnlyUnder(lobby);
    // One second passes in five frames, which gives the pages time to be let go.
    for (int frame = 0; frame < 5; ++frame) {
        clock.Advance(0.2);
        Capture();
    }
    // One page fewer: that of Own. The page of Shared stays, because Results refers to it even
    // though it is hidden.
    EXPECT_EQ(application.UploadedTextureCount(), shown - 1);

    lobby.SetActive(true);
    Capture();
    // Own covers x 440 to 640 and y 260 to 460, so this is its top left, red quarter. The next
    // point is in the bottom left quarter of Shared, blue.
    EXPECT_THAT(Pixel({490, 410}), Shows(kRed));
    EXPECT_THAT(Pixel({690, 310}), Shows(kBlue));
    EXPECT_EQ(application.UploadedTextureCount(), shown);
}

// A screen that keeps its pictures holds the pages of those that its showing draws, each once.
TEST_F(Widgets, AHiddenScreenHoldsThePagesThatItsShowingDraws)
{
    Node& screen = Build("{'name': 'Popup', 'active': false, 'rect': {'size': 200}, 'Image': {'sprite': 'Any'}, "
                         "'children': [{'name': 'Same', 'rect': {}, 'Image': {'sprite': 'Any'}},"
                         "{'name': 'Other', 'rect': {}, 'Image': {}},"
                         "{'name': 'Aside', 'active': false, 'rect': {}, 'Image': {}}]}");
    const auto page = [] { return MakeQuarters(); };
    const std::shared_ptr<const Sprite> other = page();
    // Two images on one page must give one hold.
    Get<Image>("Popup/Same").sprite = Get<Image>("Popup").sprite;
    Get<Image>("Popup/Other").spriteOverride = other;
    // Aside stays hidden when the popup is shown, so its page must not be among the holds.
    Get<Image>("Popup/Aside").sprite = page();
    const std::vector<Texture::Hold> holds = HoldPagesShownUnder(screen);
    ASSERT_EQ(holds.size(), 2u);
    // Holds come in the order of the tree, parent first.
    EXPECT_EQ(holds[0].Page(), Get<Image>("Popup").sprite->Page().get());
    EXPECT_EQ(holds[1].Page(), other->Page().get());
}

TEST_F(Widgets, ImagesFillClipAndFade)
{
    // The group shows y 260 to 460 of a dial that spans 160 to 560 around (640, 360). Filled
    // clockwise from the top, 0.875 leaves out the 45 degrees just left of the top.
    Build("{'name': 'Group', 'rect': {'size': [400, 200]}, 'ClipRect': {}, 'CanvasGroup': {}, 'children': ["
          "{'name': 'Dial', 'rect': {'size': 400}, 'Image': {'sprite': 'Any', 'fill': 'Clockwise', 'fillAmount': "
          "0.875}}]}");
    Capture();
    EXPECT_THAT(Pixel({700, 420}), Shows(kGreen));
    EXPECT_THAT(Pixel({500, 400}), Shows(kRed));
    // 40 to the left and 80 up is about 27 degrees left of the top, within the gap. The red point
    // before it is about 74 degrees away and so filled.
    EXPECT_THAT(Pixel({600, 440}), Shows(kBlack)) << "the last eighth";
    EXPECT_THAT(Pixel({700, 480}), Shows(kBlack)) << "clipped";

    // Seven eighths of 400 from the right is 350, so the picture now begins at x = 490.
    Get<Image>("Dial").fill = EImageFill::FromRight;
    Get<CanvasGroup>("Group").alpha = 0.5f;
    Capture();
    EXPECT_THAT(Pixel({600, 440}), Shows(kRed * 0.5f));
    EXPECT_THAT(Pixel({470, 440}), Shows(kBlack));
}

TEST_F(Widgets, AScrollViewCoastsSpringsBackAndUncullsItsItems)
{
    // The content is 900 + 100 = 1000 high in a view of 200, which leaves 800 to scroll. Y is 0 at
    // the top and grows as the view moves down.
    Build("{'name': 'View', 'rect': {'h': 200}, 'HitArea': {}, 'ClipRect': {}, 'ScrollView': {'content': '$Content'},"
          "'children': [{'name': 'Content', 'rect': {'top': 0, 'h': 'fit'}, 'Column': {}, 'children': ["
          "{'name': 'Tall', 'rect': {'h': 900}}, {'name': 'Last', 'rect': {'h': 100}, 'HitArea': {}}]}]}");
    ScrollView& view = Get<ScrollView>("View");
    std::vector<bool> culls;
    // Last begins 900 down, so it comes into view once Y passes 700.
    Get<Graphic>("Last").CullChanged().Connect(view, [&](bool a_culled) { culls.push_back(a_culled); });

    // Pulled 100 beyond the top, the content follows by less than 60: it resists.
    Press({640, 400}), MoveTo({640, 300});
    EXPECT_THAT(view.content->Y(), testing::AllOf(testing::Gt(-60), testing::Lt(-20)));
    // Holding still first takes the speed out of the drag, so what follows the release is the
    // spring alone.
    Step(30), Release({640, 300}), Step(60);
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 1));

    // Three moves of 20 give about 60, and the release comes while the pointer is still moving, so
    // the content coasts on.
    Press({640, 300}), MoveTo({640, 320}), MoveTo({640, 340}), Release({640, 360});
    EXPECT_NEAR(view.content->Y(), 60, 15);
    Step(200);
    EXPECT_GT(view.content->Y(), 200);
    EXPECT_FALSE(view.IsMoving());
    // It came to rest before 700, so Last was not seen yet.
    EXPECT_THAT(culls, ElementsAre());

    Input::PostWheel({0, -20});
    Step(60);
    EXPECT_NEAR(view.content->Y(), 800, 0.01);
    view.ScrollToTop();
    Step();
    // Uncovered once at the bottom, and culled again after the jump to the top.
    EXPECT_THAT(culls, ElementsAre(false, true));

    // Neither waits for a frame's layout, nor for the spring.
    Get("Tall").SetHeight(1900);
    // The content is now 2000 high, so the bottom is at 2000 - 200 = 1800.
    view.ScrollToBottom();
    EXPECT_EQ(view.content->Y(), 1800);
    // What remains, 100 high, is smaller than the view, and the position goes back to 0.
    Get("Tall").SetActive(false);
    Step();
    EXPECT_EQ(view.content->Y(), 0);
}

TEST_F(Widgets, AnInputFieldEditsWholeCharactersComposesAndPastes)
{
    Build("{'name': 'Field', 'rect': {'size': [60, 40]},"
          "'InputField': {'label': '$Label', 'marks': '$Marks', 'characterLimit': 8}, 'children': ["
          "{'name': 'Label', 'Text': {'align': 'Left'}, 'children': [{'name': 'Marks', 'InputMarks': {}}]}]}");
    InputField& field = Get<InputField>("Field");
    std::vector<std::string> submitted;
    field.submitted.Connect(field, [&](const std::string& a_text) { submitted.push_back(a_text); });
    // Posts the events in order, runs a frame and returns the text as it then stands.
    const auto type = [&](std::initializer_list<KeyboardEvent> a_events) {
        std::ranges::for_each(a_events, Input::PostKeyboard);
        Step();
        return field.GetText();
    };

    // The field has no focus before the tap, so typing passes it by.
    EXPECT_EQ(type({TypedText{"unheard"}}), "");
    Tap({640, 360});
    // Left puts the caret after é, and Backspace removes both of its bytes. The caret now stands
    // between a and b.
    EXPECT_EQ(type({TypedText{"aéb"}, KeyStroke{EKey::Left}, KeyStroke{EKey::Backspace}}), "ab");
    // While a composition is open the keys belong to it: nothing is deleted or submitted. The
    // label shows the composition, the text does not contain it yet.
    EXPECT_EQ(type({Composition{"に"}, KeyStroke{EKey::Backspace}, KeyStroke{EKey::Enter}}), "ab");
    EXPECT_EQ(Get<Text>("Label").GetText(), "aにb");
    // The typed character takes the place of the composition. Shift and End then select the "b"
    // after it, which Delete removes.
    EXPECT_EQ(type({TypedText{"日"}, KeyStroke{.key = EKey::End, .shift = true}, KeyStroke{EKey::Delete}}), "a日");

    // The line break turns into one space. The limit of 8 counts characters, not bytes: two are
    // there, "<u>" and the space make six, and two of the four é still fit.
    Platform::SetClipboard("<u>\r\néééé");
    EXPECT_EQ(type({KeyStroke{.key = LetterKey('v'), .control = true}, KeyStroke{EKey::Enter}}), "a日<u> éé");
    // One entry, so the Enter during the composition did not submit.
    EXPECT_THAT(submitted, ElementsAre("a日<u> éé"));
    EXPECT_LT(Get("Label").X(), 0) << "the caret stays in view";
    // Deletes back to the start of the word and leaves the space before it.
    EXPECT_EQ(type({KeyStroke{.key = EKey::Backspace, .control = true}}), "a日<u> ");

    // A tap outside the field takes the focus away.
    Tap({10, 10});
    EXPECT_EQ(type({TypedText{"x"}}), "a日<u> ");
}

} // namespace
} // namespace cb
