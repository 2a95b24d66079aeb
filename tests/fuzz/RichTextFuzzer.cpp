// Texts with tags, parsed, made literal and laid out in a box, then measured, searched and drawn. The first six bytes
// give the style and the box; the rest is the text.
#include "engine/base/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    using namespace cb;
    // Each input is a frame of its own, as each frame lets go of the glyphs that the last one drew.
    Time::BeginFrame();
    FuzzInput input(a_data, a_size);
    const uint8_t choices = input.Byte();
    TextStyle style{.size = 1.0f + input.Byte(),
                    .minSize = input.Byte() / 4.0f,
                    .align = static_cast<ETextAlign>(choices % 3),
                    .verticalAlign = static_cast<ETextVerticalAlign>(choices / 3 % 3),
                    .wraps = (choices & 0x10) != 0,
                    .overflow = static_cast<ETextOverflow>(choices / 32 % 3),
                    .tags = choices & 0x80 ? ETags::Ignore : ETags::Apply};
    const Vec2 box(input.Byte() * 8.0f, input.Byte() * 8.0f);
    style.lineSpacing = 0.25f + input.Byte() / 64.0f;
    const std::string text(FuzzInput::Text(input.Rest()));

    std::vector<StyledCharacter> characters;
    ParseRichText(text, style.tags, style.size, characters);
    for (const StyledCharacter& character : characters) {
        if (character.offset >= text.size())
            std::abort();
    }
    // A literal text reads as it was written, and none of it takes effect. Only the marker of a literal bracket,
    // which no text should hold, reads as the bracket.
    std::string expected = text;
    for (size_t at = 0; (at = expected.find("\xEF\xB7\x90", at)) != std::string::npos;)
        expected.replace(at, 3, "<");
    if (PlainText(Literal(text)) != expected)
        std::abort();
    ParseRichText(Literal(text), ETags::Apply, style.size, characters);
    for (const StyledCharacter& character : characters) {
        if (character.size != style.size || character.color || character.isUnderlined || !character.sprite.empty())
            std::abort();
    }

    TextLayout layout;
    layout.Build(text, style, {Vec2(0), box});
    layout.PreferredSize(box.x);
    for (const size_t offset : {size_t{0}, text.size() / 2, text.size()})
        layout.OffsetAt(layout.CaretAt(offset).Center());
    layout.OffsetAt({-1, -1});
    DrawList list;
    list.Reset({1024, 768});
    layout.Draw(list, {}, {});
    layout.Draw(list, {}, {.outlineWidth = 2, .shadowColor = kBlack}, layout.PageCount() - 1);
    return 0;
}
