// Plays an interface sound when its node is shown or hidden.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class PlaySoundOnEvents : public Component {
public:
    static void Describe(Type<PlaySoundOnEvents>& a_type);

    std::string soundId = "NormalClick";
    bool onEnable = true;
    bool onDisable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cb
