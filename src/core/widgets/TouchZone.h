// The invisible surface over the match's map, whose pointer events go to the InputManager.
#pragma once

#include "engine/ui/Graphic.h"

namespace cb {

class TouchZone : public HitArea {};

} // namespace cb
