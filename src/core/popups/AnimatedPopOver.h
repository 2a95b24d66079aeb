// A bubble that opens with a clip, and plays it backwards when the next touch is released.
#pragma once

#include "core/input/ReleaseWatcher.h"
#include "engine/scene/Component.h"

namespace cb {

class ClipPlayer;

class AnimatedPopOver : public Component {
public:
    static void Describe(Type<AnimatedPopOver>& a_type);

    void PopOverClick();

    Ref<ClipPlayer> anim;

private:
    void Update() override;

    ReleaseWatcher m_touches;
    bool m_isPopOverActive = false;
};

} // namespace cb
