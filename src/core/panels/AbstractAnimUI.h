// How a panel appears and disappears.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AbstractAnimUI : public Component {
public:
    virtual void OnLoad() {}
    virtual void DisplayAnim() {}
    // The panel is still active; the animation ends by calling its RefreshSetActive.
    virtual void HideAnim() {}
};

} // namespace cb
