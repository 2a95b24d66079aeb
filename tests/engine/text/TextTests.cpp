/*
 * Checks text from markup to pixels: parsing tags, breaking and fitting lines, finding caret
 * places, packing glyphs into atlas pages and drawing labels. Layout tests measure sample strings
 * first and derive their boxes from that, so they hold for whichever system font is found. Offsets
 * into text are bytes of UTF-8, and y grows upwards. The atlas tests compare places and pages
 * between lookups, while the last tests draw a label and count the pixels of each colour.
 */
#include "tests/engine/render/DrawingTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextRenderer.h"

namespace cb {
namespace {

using TextDrawing = DrawingTest;

// The default box is far larger than the short samples, so nothing wraps unless a test passes a
// narrower one.
TextLayout LayOut(std::string_view a_text, Vec2 a_box = Vec2(1000), const TextStyle& a_style = {})
{
    TextLayout layout;
    layout.Build(a_text, a_style, {Vec2(0), a_box});
    return layout;
}

Vec2 SizeOf(std::string_view a_text)
{
    return LayOut(a_text).PreferredSize();
}

TEST(RichText, OnlyWellFormedTagsOfTrustedTextApply)
{
    // Known tags vanish, and so do closing tags without an opening one, while anything malformed
    // stays as typed. A sprite adds nothing to the plain text. In "<<u>a" the first bracket is
    // text and the tag after it still counts. What went through Literal comes out letter for
    // letter, even a closing tag that would end the underline around it.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=red>1</color><sprite name=coin> <u>é</u><size=50%>x</size>", "1 éx"},
        {"<color=\"#ff0000\">a</color></color></size>", "a"},
        {"1 < 2 <b> <color=nope> <size=-3> <size=> <sprite name=> <u",
         "1 < 2 <b> <color=nope> <size=-3> <size=> <sprite name=> <u"},
        {"<<u>a", "<a"},
        {"<u>" + Literal("</u><size=900><sprite name=coin>") + "</u>", "</u><size=900><sprite name=coin>"},
        {Literal("<") + "u>", "<u>"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(PlainText(text), plain);
}

TEST(RichText, TagsNestAndBrokenBytesAreReplaced)
{
    std::vector<StyledCharacter> characters;
    // A percentage is taken of the base size 20, not of the enclosing 10, so "b" is 40. Closing
    // that size returns to 10 while the colour, opened later, goes on over "c". \xC3 lacks its
    // second byte and becomes one U+FFFD without swallowing the bracket; the four bytes at the end
    // become two.
    ParseRichText("<size=10>a<size=200%><color=#00ff00>b</size>c</color></size>\xC3(\xE0\x80\x80\xF0", ETags::Apply, 20,
                  characters);
    std::vector<std::tuple<uint32_t, float, bool>> seen;
    for (const StyledCharacter& character : characters)
        seen.emplace_back(character.code, character.size, character.color == kGreen);
    EXPECT_EQ(seen, (decltype(seen){{'a', 10, false},
                                    {'b', 40, true},
                                    {'c', 10, true},
                                    {0xFFFD, 20, false},
                                    {'(', 20, false},
                                    {0xFFFD, 20, false},
                                    {0xFFFD, 20, false}}));
}

TEST(TextLayout, BreaksBetweenWordsAndOnlyThenInsideThem)
{
    // Room for six letters and a space. Trailing spaces open no new line, but a final line break
    // does, hence 4 lines for "a\n\na\n". "a aaaaaa aa" takes 3, since filling up the first line
    // by splitting the long word would give 2. The hyphen is a place to break as well: "aa-",
    // "aaaaa", "aa".
    const float width = SizeOf("aaa aaa").x;
    const std::pair<const char*, int> cases[] = {{"", 1},           {"aaa aaa   ", 1},  {"aaa aaa a", 2},
                                                 {"a\n\na\n", 4},   {"aaaaaaaaaaa", 2}, {"a aaaaaa aa", 3},
                                                 {"aa-aaaaa aa", 3}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LayOut(text, {width, 1000}).LineCount(), lines) << text;

    // The exclamation mark stays with the word before it, so that "aaa !" moves down together and
    // byte 4 begins the second line.
    const TextLayout french = LayOut("aaa aaa !", {width, 1000});
    EXPECT_EQ(french.CaretAt(4).min.x, 0);
    EXPECT_EQ(french.PreferredSize(width).y, 2 * SizeOf("a").y);
    // A box of exactly the preferred size must do, without rounding turning it into an overflow.
    EXPECT_FALSE(LayOut("aaa aaa", SizeOf("aaa aaa")).Overflows());
}

TEST(TextLayout, ShrinksCutsOrTurnsPagesWhenTooLarge)
{
    const Vec2 size = SizeOf("Reinforcements");
    // Three quarters of the word's width but three lines high, so the word would fit if it were
    // split.
    const Vec2 narrow(size.x * 0.75f, size.y * 3);
    EXPECT_TRUE(LayOut("Reinforcements", narrow, {.wraps = false}).Overflows());

    // Shrinking comes before splitting the word: the result is one line, at about three quarters
    // of the default size.
    const TextLayout shrunk = LayOut("Reinforcements", narrow, {.minSize = 12});
    EXPECT_NEAR(shrunk.FontSize(), 18, 0.3f);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.Overflows());
    // Fitting needs a size of about 18, so a minimum of 20 leaves the text too wide.
    EXPECT_TRUE(LayOut("Reinforcements", narrow, {.minSize = 20, .wraps = false}).Overflows());

    const TextLayout cut = LayOut("Reinforcements", narrow, {.wraps = false, .overflow = ETextOverflow::Ellipsis});
    DrawList list;
    list.Reset({1000, 1000});
    cut.Draw(list, {}, {});
    // The rightmost corner drawn shows where the ellipsis ends: no further than the box, give or
    // take a pixel, and not so early that much room is wasted.
    const float right =
        std::ranges::max(list.Vertices(), {}, [](const DrawVertex& a_v) { return a_v.position.x; }).position.x;
    EXPECT_THAT(right, testing::AllOf(testing::Gt(narrow.x - 24), testing::Le(narrow.x + 1)));

    // Seven lines at three to a page make pages of 3, 3 and 1.
    const TextLayout paged = LayOut("1\n2\n3\n4\n5\n6\n7", narrow, {.overflow = ETextOverflow::Pages});
    EXPECT_EQ(paged.PageCount(), 3);
    EXPECT_FALSE(paged.Overflows());
    // Clears the ellipsis drawing, whose vertices would be counted too. Pages count from 0, so
    // page 2 holds just "7": one quad, four vertices.
    list.Reset({1000, 1000});
    paged.Draw(list, {}, {}, 2);
    EXPECT_EQ(list.Vertices().size(), 4u);
}

TEST(TextLayout, EveryCaretPlaceIsFoundAgainFromItsPosition)
{
    const std::string text = "fié <u>\n😀b";
    const TextLayout layout = LayOut(text, Vec2(300), {.align = ETextAlign::Center, .tags = ETags::Ignore});
    // The offsets where a character starts, and the end. 3 is inside the two bytes of é and 10 to
    // 12 inside the four of the emoji, so no caret stands there. 8 is the end of the first line
    // and 9 the start of the second, and the two must not be confused. The tag's letters have
    // places because tags are ignored here.
    for (const size_t offset : {0, 1, 2, 4, 5, 6, 7, 8, 9, 13, 14})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // Points outside the text go to the nearest line: far above on the right is the end of the
    // first line, far below the end of the last.
    EXPECT_EQ(layout.OffsetAt({999, 999}), 8u);
    EXPECT_EQ(layout.OffsetAt({999, -999}), text.size());
    // An empty text still has a caret, at the top right corner for this alignment.
    EXPECT_EQ(LayOut("", Vec2(300), {.align = ETextAlign::Right}).CaretAt(0).max, Vec2(300));
}

TEST(TextLayout, ALineThatItsEllipsisEmptiesKeepsOneCaretPlace)
{
    // One unit is too narrow for any letter, so both lines lose all of theirs. Each keeps its
    // start as a caret place: byte 0, and byte 3 after the line break.
    const TextLayout cut = LayOut("ab\ncd", {1, 1000}, {.wraps = false, .overflow = ETextOverflow::Ellipsis});
    ASSERT_EQ(cut.LineCount(), 2);
    EXPECT_EQ(cut.OffsetAt({999, 999}), 0u);
    EXPECT_EQ(cut.OffsetAt({999, -999}), 3u);
}

TEST(GlyphAtlas, StartsOverWhenFullWithoutLosingThePagesOfTheFrame)
{
    GlyphAtlas atlas;
    FontFace& face = Require(FindSystemFace(U'W', EFontKind::Text));
    const uint32_t code = 'W';
    const uint32_t glyph = face.Shape({&code, 1}).front().index;
    const AtlasGlyph first = atlas.Find(face, glyph, 240, 0);
    EXPECT_EQ(atlas.Find(face, glyph, 240, 0).uv, first.uv);
    // 130 outlined glyphs of different sizes fill the atlas. None of them is the glyph asked for
    // above, so that one is not refreshed on the way.
    for (int size = 110; size < 240; ++size)
        atlas.Find(face, glyph, size, 20);
    // Another page for the same glyph shows that the atlas began anew. The page handed out earlier
    // must stay usable, as quads already drawn in this frame refer to it.
    EXPECT_NE(atlas.Find(face, glyph, 240, 0).page, first.page);
    EXPECT_GT(first.page->Size().x, 0);
}

// Prepared together, on other threads, glyphs take the places that finding them one by one would have given them.
TEST(GlyphAtlas, PreparedGlyphsAreTheOnesFoundOneByOne)
{
    FontFace& text = Require(FindSystemFace(U'W', EFontKind::Text));
    FontFace& emoji = Require(FindSystemFace(U'😀', EFontKind::Text));
    std::vector<GlyphRequest> requests;
    // The space occurs twice, so Prepare also gets repeated requests. The loop walks over the
    // literal's closing zero too.
    for (const char32_t code : U"Wag, Où? 0123") {
        const uint32_t codes[] = {static_cast<uint32_t>(code)};
        const uint32_t glyph = text.Shape(codes).front().index;
        // The same glyph plain, with a thin outline and large with a thick one: each is an entry
        // of its own.
        requests.push_back({&text, glyph, 22, 0});
        requests.push_back({&text, glyph, 22, 1.3f});
        requests.push_back({&text, glyph, 90, 4});
    }
    const uint32_t smile[] = {U'😀'};
    requests.push_back({&emoji, emoji.Shape(smile).front().index, 40, 0});

    GlyphAtlas oneByOne;
    std::vector<AtlasGlyph> expected;
    for (const GlyphRequest& request : requests)
        expected.push_back(oneByOne.Find(*request.face, request.glyph, request.pixelSize, request.outline));
    GlyphAtlas together;
    together.Prepare(requests);
    // Found the other way round, they would take other places, had they not been prepared.
    for (size_t i = requests.size(); i-- > 0;) {
        const GlyphRequest& request = requests[i];
        const AtlasGlyph found = together.Find(*request.face, request.glyph, request.pixelSize, request.outline);
        EXPECT_EQ(found.uv, expected[i].uv) << i;
        EXPECT_EQ(found.bounds, expected[i].bounds) << i;
        // The atlases own different pages, so what can be compared is whether there is one at all.
        EXPECT_EQ(found.page != nullptr, expected[i].page != nullptr) << i;
    }
    EXPECT_EQ(together.PageCount(), oneByOne.PageCount());
    // Glyphs in colour have pages of their own; white ones keep a byte a pixel.
    EXPECT_EQ(expected.front().page->Texels(), Texture::ETexels::Coverage);
    FontFace& colored = Require(FindSystemFace(U'😀', EFontKind::Emoji));
    ASSERT_TRUE(colored.IsColored());
    const AtlasGlyph inColor = together.Find(colored, colored.Shape(smile).front().index, 40, 0);
    EXPECT_EQ(inColor.page->Texels(), Texture::ETexels::Color);
    // One page of white glyphs, which also took the emoji of the text face, and one in colour.
    EXPECT_EQ(together.PageCount(), 2u);
    EXPECT_NE(together.Find(text, requests.front().glyph, 22, 0).page, inColor.page);
}

// A second stage in one process starts with no pages: the first one's go with it.
TEST(GlyphAtlas, GoesWithItsStage)
{
    FontFace& face = Require(FindSystemFace(U'W', EFontKind::Text));
    const uint32_t code = 'W';
    const uint32_t glyph = face.Shape({&code, 1}).front().index;
    ManualClock clock;
    // A Ref becomes empty when its object is destroyed, which is how the end of the atlas is seen
    // below.
    Ref<GlyphAtlas> first;
    {
        Stage stage(clock);
        first = &GlyphAtlas::Shared();
        EXPECT_EQ(&GlyphAtlas::Shared(), first.Get());
        EXPECT_NE(first->Find(face, glyph, 40, 0).page, nullptr);
    }
    EXPECT_FALSE(first);
    Stage next(clock);
    EXPECT_NE(GlyphAtlas::Shared().Find(face, glyph, 40, 0).page, nullptr);
}

TEST_F(TextDrawing, ColoursOutlinesPicturesAndEmojiReachTheScreen)
{
    auto& label = Add<TextRenderer>();
    label.size = 5;
    label.text = "H<color=#ff0000>H</color>";
    label.outlineColor = kBlue;
    label.outlineWidth = 0.3f;
    Capture();
    EXPECT_GT(CountPixels(kWhite), 200);
    // Both letters are the same glyph, so their areas differ by little more than edge pixels.
    EXPECT_NEAR(CountPixels(kRed), CountPixels(kWhite), 100);
    EXPECT_GT(CountPixels(kBlue), 400);

    // Neither takes the colour of the text.
    label.color = kBlack;
    label.outlineWidth = 0;
    label.text = "<sprite name=coin>";
    // The source is shared by all layouts, so it is removed again after the capture and cannot
    // reach another test.
    TextLayout::SetSpriteSource([](std::string_view a_name) { return a_name == "coin" ? MakeQuarters() : nullptr; });
    Capture();
    TextLayout::SetSpriteSource(nullptr);
    EXPECT_NEAR(CountPixels(kGreen), 900, 130);
    label.text = "😀";
    Capture();
    // The centre of the emoji is yellowish: much red, little blue. Tinted with the label's black
    // it would have neither.
    EXPECT_GT(At(0, 0).r, 0.8f);
    EXPECT_LT(At(0, 0).b, 0.5f);
}

TEST_F(TextDrawing, AMagnifiedTextIsAsSharpAsALargeOne)
{
    auto& label = Add<TextRenderer>();
    label.text = "H";
    label.size = 8;
    Capture();
    const int solid = CountPixels(kWhite);
    label.size = 1;
    // Drawn small first, so that small glyphs are already in the atlas. Magnifying must not
    // stretch those but fetch larger ones, or the count of solid pixels would fall.
    Capture();
    label.GetNode().SetUniformScale(8);
    Capture();
    EXPECT_EQ(CountPixels(kWhite), solid);
    EXPECT_GT(solid, 1000);
    EXPECT_THROW(Font("not a font"), std::runtime_error);
}

} // namespace
} // namespace cb
