// Gives the camera of its node the proportions of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class CameraMask : public Component {
private:
    void OnStart() override;
};

} // namespace cb
