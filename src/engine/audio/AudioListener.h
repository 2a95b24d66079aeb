// Where positional sounds are heard from. The one enabled last is in use.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AudioListener : public Component {
public:
    static const AudioListener* Current();

protected:
    void OnEnable() override;
};

} // namespace cb
