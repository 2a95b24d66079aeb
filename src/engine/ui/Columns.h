// Equal columns by anchors alone, for children that keep their place when a sibling is hidden.
#pragma once

#include "engine/ui/AnchoredRect.h"

namespace cb {

inline void FillColumn(AnchoredRect& a_rect, int a_index, int a_count)
{
    const float width = 1.0f / static_cast<float>(a_count);
    const float left = width * static_cast<float>(a_index);
    a_rect.SetAnchors({left, 0}, {left + width, 1});
    a_rect.SetOffsets(Vec2(0), Vec2(0));
}

} // namespace cb
