/*
 * Edits a UTF-8 string through two byte offsets, the caret and the anchor, whose span in either
 * order is the selection. Insert is where the string changes: SetText and EraseTo select a span
 * and insert over it, so the filters and the limit hold for them too.
 */
#include "engine/ui/TextEditor.h"

#include <algorithm>

namespace cb {
namespace {

bool StartsCharacter(char a_byte)
{
    // Bytes after the first in a UTF-8 character have the form 10xxxxxx.
    return (static_cast<unsigned char>(a_byte) & 0xc0) != 0x80;
}

bool IsBlank(char a_byte)
{
    return a_byte == ' ' || a_byte == '\n';
}

} // namespace

std::string_view TextEditor::Selection() const
{
    return std::string_view(m_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::SetText(std::string_view a_text)
{
    SelectAll();
    Insert(a_text);
}

void TextEditor::Insert(std::string_view a_text)
{
    // Counts what stays once the selection is gone.
    auto count = std::ranges::count_if(m_text, StartsCharacter) - std::ranges::count_if(Selection(), StartsCharacter);
    std::string accepted;
    for (char byte : a_text) {
        if (byte == '\t' || (byte == '\n' && !multiline))
            byte = ' ';
        // Without the cast, bytes above 0x7f would be negative where char is signed, and would be
        // dropped as control characters.
        if ((static_cast<unsigned char>(byte) < ' ' && byte != '\n') || byte == '\x7f')
            continue;
        // Stops only at a first byte, so the last accepted character is whole.
        if (StartsCharacter(byte) && characterLimit > 0 && ++count > characterLimit)
            break;
        accepted += byte;
    }
    m_text.replace(SelectionBegin(), Selection().size(), accepted);
    m_caret = m_anchor = SelectionBegin() + accepted.size();
}

void TextEditor::EraseTo(size_t a_place)
{
    if (Selection().empty())
        MoveTo(a_place, ESelection::Extend);
    Insert({});
}

void TextEditor::MoveTo(size_t a_place, ESelection a_selection)
{
    m_caret = std::min(a_place, m_text.size());
    // At the end this reads the string's terminating zero, which counts as a start, so the caret
    // stays there.
    while (m_caret > 0 && !StartsCharacter(m_text[m_caret]))
        --m_caret;
    if (a_selection == ESelection::Drop)
        m_anchor = m_caret;
}

void TextEditor::SelectAll()
{
    m_anchor = 0;
    m_caret = m_text.size();
}

size_t TextEditor::PreviousCharacter() const
{
    size_t place = m_caret;
    while (place > 0 && !StartsCharacter(m_text[--place])) {
    }
    return place;
}

size_t TextEditor::NextCharacter() const
{
    size_t place = m_caret;
    while (place < m_text.size() && !StartsCharacter(m_text[++place])) {
    }
    return place;
}

size_t TextEditor::PreviousWord() const
{
    // Blanks go first, then the word: in "ab cd  " the end leads to 3.
    size_t place = m_caret;
    while (place > 0 && IsBlank(m_text[place - 1]))
        --place;
    while (place > 0 && !IsBlank(m_text[place - 1]))
        --place;
    return place;
}

size_t TextEditor::NextWord() const
{
    size_t place = m_caret;
    while (place < m_text.size() && IsBlank(m_text[place]))
        ++place;
    while (place < m_text.size() && !IsBlank(m_text[place]))
        ++place;
    return place;
}

} // namespace cb
