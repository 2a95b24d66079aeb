// A text being typed, with its caret and selection. Places are byte offsets that never split a character.
#pragma once

#include <string>
#include <string_view>

namespace cb {

class TextEditor {
public:
    enum class ESelection { Drop, Extend };

    const std::string& GetText() const { return m_text; }
    size_t Caret() const { return m_caret; }
    size_t SelectionBegin() const { return std::min(m_caret, m_anchor); }
    size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::string_view Selection() const;

    void SetText(std::string_view a_text);
    // Replaces the selection with as much as the limit allows, without control characters.
    void Insert(std::string_view a_text);
    // Erases the selection, or else from the caret to a place.
    void EraseTo(size_t a_place);
    void MoveTo(size_t a_place, ESelection a_selection);
    void SelectAll();

    size_t PreviousCharacter() const;
    size_t NextCharacter() const;
    size_t PreviousWord() const;
    size_t NextWord() const;

    int characterLimit = 0; // 0 sets none
    bool multiline = false;

private:
    std::string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
};

} // namespace cb
