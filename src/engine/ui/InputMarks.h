// The blinking caret and the selection of an input field. It fills the field's label, as its child.
#pragma once

#include "engine/ui/Graphic.h"

namespace cb {

class InputMarks : public Graphic {
public:
    static constexpr float kCaretWidth = 2;

    InputMarks() { pointerTarget = false; }

    // Byte offsets into the label's text.
    void Mark(size_t a_caret, size_t a_selectionBegin, size_t a_selectionEnd);
    void Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint) override;

private:
    size_t m_caret = 0;
    size_t m_selectionBegin = 0;
    size_t m_selectionEnd = 0;
    double m_markedAt = 0; // real seconds; the caret stays lit while the player types
};

} // namespace cb
