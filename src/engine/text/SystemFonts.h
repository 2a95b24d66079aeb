// The fonts installed on the machine, which supply what the game's own fonts lack. Each is opened when first needed.
#pragma once

#include <cstdint>

namespace cb {

class FontFace;

enum class EFontKind : uint8_t { Text, Emoji };

// The best font of that kind that has the character, or null. It lives as long as the program.
FontFace* FindSystemFace(char32_t a_code, EFontKind a_kind);

} // namespace cb
