/*
 * Draws a field's selection wash and blinking caret, finding the place of each stored byte offset
 * anew on every draw through the Text on the parent node, which must exist.
 */
#include "engine/ui/InputMarks.h"

#include "engine/base/Time.h"
#include "engine/ui/Text.h"

namespace cb {

void InputMarks::Mark(size_t a_caret, size_t a_selectionBegin, size_t a_selectionEnd)
{
    m_caret = a_caret;
    m_selectionBegin = a_selectionBegin;
    m_selectionEnd = a_selectionEnd;
    m_markedAt = Time::Seconds(ETimeBase::Real);
}

void InputMarks::Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint)
{
    const TextLayout& text = Require(GetNode().Parent()->Get<Text>()).Laid();
    if (m_selectionBegin != m_selectionEnd) {
        const Paint wash{.color = a_paint.color.WithAlpha(a_paint.color.a * 0.35f)};
        const Rect box = GetRect().LocalRect();
        const Rect first = text.CaretAt(m_selectionBegin);
        const Rect last = text.CaretAt(m_selectionEnd);
        if (first.min.y == last.min.y) {
            a_list.AddRect(a_transform, {first.min, last.max}, wash);
        } else {
            a_list.AddRect(a_transform, {first.min, {box.max.x, first.max.y}}, wash);
            // The middle part reaches from the top of the last line up to the bottom of the first,
            // since y points up.
            a_list.AddRect(a_transform, {{box.min.x, last.max.y}, {box.max.x, first.min.y}}, wash);
            a_list.AddRect(a_transform, {{box.min.x, last.min.y}, last.max}, wash);
        }
    }
    // The blink counts from the last Mark: 2.3 s after it the remainder is 0.3 and the caret
    // shows, at 2.7 s it does not.
    if (std::fmod(Time::Seconds(ETimeBase::Real) - m_markedAt, 1.0) < 0.6) {
        const Rect caret = text.CaretAt(m_caret);
        a_list.AddRect(a_transform, {caret.min, caret.max + Vec2(kCaretWidth, 0)}, a_paint);
    }
}

} // namespace cb
