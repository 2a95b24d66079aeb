/*
 * Turns a styled string into one list of glyphs with advances, faces, pictures and places where a
 * line may break. Shape parses the tags, cleans up control characters, then walks the text: AddRun
 * shapes stretches that share a face, while newlines and pictures are added singly. ChooseFace
 * decides where a run ends by falling back to system fonts for characters that the main font
 * lacks. Working buffers are static and reused between calls, so shaping belongs to one thread at
 * a time.
 */
#include "engine/text/ShapedText.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/SystemFonts.h"

namespace cb {

namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

// In ems. A picture is centred on the capitals.
constexpr float kPictureHeight = 1.2f;
constexpr float kPictureMiddle = 0.35f;
constexpr float kPictureMargin = 0.06f;

constexpr bool IsWithin(char32_t a_code, char32_t a_first, char32_t a_last)
{
    return a_code >= a_first && a_code <= a_last;
}

// Accents, joiners, selectors, skin tones and flag tags must be shaped together with what they follow.
bool JoinsPrevious(char32_t a_code)
{
    return IsWithin(a_code, 0x300, 0x36F) || a_code == kZeroWidthJoiner || a_code == 0x20E3 ||
           IsWithin(a_code, 0xFE00, 0xFE0F) || IsWithin(a_code, 0x1F3FB, 0x1F3FF) || IsWithin(a_code, 0xE0020, 0xE007F);
}

bool IsEmoji(char32_t a_code)
{
    return IsWithin(a_code, 0x1F000, 0x1FAFF);
}

// Scripts that are written without spaces, and may be broken anywhere.
bool IsIdeograph(char32_t a_code)
{
    return IsWithin(a_code, 0x3040, 0x9FFF) || IsWithin(a_code, 0x20000, 0x3FFFF);
}

// French sets these apart with a space, yet they must never start a line.
bool ClingsToPreviousWord(char32_t a_code)
{
    return std::u32string_view(U"!?:;%»").find(a_code) != std::u32string_view::npos;
}

bool AllowsBreakBefore(std::span<const StyledCharacter> a_characters, size_t a_at)
{
    if (a_at == 0)
        return false;
    const char32_t previous = a_characters[a_at - 1].code;
    const char32_t code = a_characters[a_at].code;
    const char32_t beforePrevious = a_at >= 2 ? a_characters[a_at - 2].code : U' ';
    // A space normally allows a break, but not in "word !" nor after the space that follows an
    // opening «.
    if (previous == ' ')
        return !ClingsToPreviousWord(code) && beforePrevious != U'«';
    // "well-known" may break after its hyphen, but the minus of " -5" stays with its number. Skin
    // tones lie inside the emoji range, hence the extra test.
    return (previous == '-' && beforePrevious != ' ') || IsIdeograph(code) || (IsEmoji(code) && !JoinsPrevious(code));
}

// a_current is the face of the run so far, or null for its first character; only with a run is
// there surely a previous character to read. The result is not null as long as a_main is not.
FontFace* ChooseFace(std::span<const StyledCharacter> a_characters, size_t a_at, FontFace* a_main, FontFace* a_current)
{
    const char32_t code = a_characters[a_at].code;
    if (a_current) {
        // A joined character stays in the run even if another face would suit it better, since
        // splitting the sequence would keep it from being shaped as one.
        const bool isJoined = JoinsPrevious(code) || a_characters[a_at - 1].code == kZeroWidthJoiner;
        if (isJoined || (code == ' ' && !a_current->IsColored()))
            return a_current;
    }
    // A character outside the emoji range, such as a heart, is asked for as emoji by the selector
    // that follows it.
    const bool wantsEmoji =
        IsEmoji(code) || (a_at + 1 < a_characters.size() && a_characters[a_at + 1].code == kEmojiSelector);
    if (!wantsEmoji && a_main->Has(code))
        return a_main;
    FontFace* borrowed = FindSystemFace(code, wantsEmoji ? EFontKind::Emoji : EFontKind::Text);
    return borrowed ? borrowed : a_main;
}

bool StandsAlone(const StyledCharacter& a_character)
{
    return a_character.code == '\n' || !a_character.sprite.empty();
}

ShapedGlyph StartGlyph(std::span<const StyledCharacter> a_characters, size_t a_at)
{
    const StyledCharacter& character = a_characters[a_at];
    return {.kind = character.code == ' '    ? EGlyphKind::Space
                    : character.code == '\n' ? EGlyphKind::Newline
                                             : EGlyphKind::Letter,
            .allowsBreakBefore = AllowsBreakBefore(a_characters, a_at),
            .isUnderlined = character.isUnderlined,
            .sourceOffset = character.offset,
            .size = character.size,
            .color = character.color};
}

// Shapes the characters from a_begin that share a font, and returns where they end.
size_t AddRun(std::span<const StyledCharacter> a_characters, size_t a_begin, FontFace* a_main,
              std::vector<ShapedGlyph>& a_glyphs)
{
    static std::vector<uint32_t> codes;
    FontFace* face = ChooseFace(a_characters, a_begin, a_main, nullptr);
    codes.assign(1, a_characters[a_begin].code);
    size_t end = a_begin + 1;
    // The caller must not start a run on a newline or a picture, as only later characters are
    // checked. At least one character is consumed, which keeps the loop in Shape moving.
    while (end < a_characters.size() && !StandsAlone(a_characters[end]) &&
           ChooseFace(a_characters, end, a_main, face) == face)
        codes.push_back(a_characters[end++].code);

    for (const FaceGlyph& shaped : face->Shape(codes)) {
        // shaped.character counts from the start of the run, so a_begin is added. A glyph made of
        // several characters takes its style from the first of them.
        ShapedGlyph& glyph = a_glyphs.emplace_back(StartGlyph(a_characters, a_begin + shaped.character));
        glyph.face = face;
        glyph.index = shaped.index;
        // Face lengths are in ems, which lets one run hold several sizes: an advance of 0.5
        // becomes 10 at size 20.
        glyph.advance = shaped.advance * glyph.size;
        glyph.offset = shaped.offset * glyph.size;
    }
    return end;
}

void AddPicture(ShapedGlyph a_glyph, std::string_view a_name, std::vector<ShapedGlyph>& a_glyphs)
{
    a_glyph.picture = ShapedText::spriteSource ? ShapedText::spriteSource(a_name) : nullptr;
    // An unknown name leaves no glyph and no gap.
    if (!a_glyph.picture)
        return;
    a_glyph.kind = EGlyphKind::Picture;
    a_glyph.allowsBreakBefore = false; // it stays with the amount that it follows
    // PictureBounds reads the picture, so it must be set by now. A square picture at size 20 is 24
    // wide with a margin of 1.2 on both sides, and advances by 26.4.
    a_glyph.advance = ShapedText::PictureBounds(a_glyph).max.x + kPictureMargin * a_glyph.size;
    a_glyphs.push_back(std::move(a_glyph));
}

} // namespace

void ShapedText::Shape(std::string_view a_text, const TextStyle& a_style)
{
    glyphs.clear();
    FontFace* main = a_style.font ? a_style.font->Face().get() : FindSystemFace(U'a', EFontKind::Text);
    // With no face at all the text has no glyphs, and the ascent, descent and ellipsis keep their
    // earlier values.
    if (!main)
        return;
    ascent = main->Ascent();
    descent = main->Descent();

    if (a_style.overflow == ETextOverflow::Ellipsis) {
        const StyledCharacter dots{.code = kEllipsis, .size = a_style.size};
        AddRun({&dots, 1}, 0, main, glyphs);
        // The dots are shaped into glyphs as scratch space, and must be copied out before the list
        // is cleared for the real text.
        ellipsis = glyphs.at(0);
        glyphs.clear();
    }

    static std::vector<StyledCharacter> characters;
    ParseRichText(a_text, a_style.tags, a_style.size, characters);
    // Removed before the loop below, which would otherwise turn the '\r' of a Windows line end
    // into a space. The other characters keep their source offsets.
    std::erase_if(characters, [](const StyledCharacter& a_character) { return a_character.code == '\r'; });
    for (StyledCharacter& character : characters) {
        if (character.code < ' ' && character.code != '\n')
            character.code = ' ';
    }

    for (size_t at = 0; at < characters.size();) {
        if (!StandsAlone(characters[at])) {
            at = AddRun(characters, at, main, glyphs);
            continue;
        }
        if (characters[at].sprite.empty())
            glyphs.push_back(StartGlyph(characters, at));
        else
            AddPicture(StartGlyph(characters, at), characters[at].sprite, glyphs);
        ++at;
    }
}

Rect ShapedText::PictureBounds(const ShapedGlyph& a_glyph)
{
    // Scaled to a fixed height with its proportions kept: 64 by 32 becomes 2.4 by 1.2 ems,
    // reaching from 0.25 below the baseline to 0.95 above. The glyph must have a picture of
    // non-zero height.
    const Vec2 size = a_glyph.picture->Size() / a_glyph.picture->Size().y * kPictureHeight;
    return Rect::FromCenter(Vec2(kPictureMargin + size.x / 2, kPictureMiddle) * a_glyph.size, size * a_glyph.size);
}

} // namespace cb
