// A component that lives in a rectangle.
#pragma once

#include "engine/ui/AnchoredRect.h"

namespace cb {

class Widget : public Component {
public:
    // A node that content gave no rectangle gets one that fills its parent.
    AnchoredRect& GetRect() const { return AnchoredRect::Of(GetNode()); }

protected:
    // An override must call this.
    void OnCreate() override { GetRect(); }
};

// What has a size of its own to ask for, which a fitted rectangle takes. Widths are settled before heights.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float PreferredLength(int a_axis) const = 0;
};

} // namespace cb
