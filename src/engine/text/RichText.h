// The tags that a text may hold: <color=red> or <color=#rrggbb>, <size=20> or <size=150%>, <u>, their closing forms,
// and <sprite name=coin>. Anything else between angle brackets is shown as written.
#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

// Makes a text from someone else safe to show, or to format into another text: no tag in it takes effect.
std::string Literal(std::string_view a_text);

// What a reader sees of a text: no tags, and literal parts as they were written.
std::string PlainText(std::string_view a_text);

enum class ETags : uint8_t { Apply, Ignore };

struct StyledCharacter {
    char32_t code = 0;
    uint32_t offset = 0; // of its first byte in the source
    float size = 0;
    std::optional<Color> color;
    bool isUnderlined = false;
    std::string_view sprite; // the picture that stands in its place, if any; points into the source
};

// Replaces the contents of a_characters. Bytes that are not UTF-8 become the replacement character.
void ParseRichText(std::string_view a_text, ETags a_tags, float a_size, std::vector<StyledCharacter>& a_characters);

} // namespace cb
