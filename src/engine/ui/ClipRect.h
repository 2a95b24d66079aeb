// Shows its node's children, and lets them be pressed, only inside its rectangle.
#pragma once

#include "engine/ui/Widget.h"

namespace cb {

class ClipRect : public Widget {
public:
    // What the clips above a node leave of the world, up to its canvas.
    static Rect VisibleAround(const Node& a_node);

    Rect Area() const { return GetRect().LocalRect(); }
};

} // namespace cb
