// Keeps a part of an effect level with the screen, however the effect is turned.
#pragma once

#include "engine/scene/Node.h"

namespace cb {

class Upright : public Component {
private:
    void LateUpdate() override { GetNode().SetWorldRotation(0); }
};

} // namespace cb
