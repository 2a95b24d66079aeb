// The keys that the game can tell apart.
#pragma once

#include <cstdint>

namespace cb {

// A letter or digit is its lower-case character: see LetterKey.
enum class EKey : uint8_t { Other, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

constexpr EKey LetterKey(char a_character)
{
    return static_cast<EKey>(a_character >= 'A' && a_character <= 'Z' ? a_character - 'A' + 'a' : a_character);
}

struct KeyStroke {
    EKey key = EKey::Other;
    bool shift = false;
    bool control = false;
    bool isRepeat = false;
};

} // namespace cb
