// An image with a switch that turns it grey.
#pragma once

#include "engine/ui/Image.h"

namespace cb {

class ImageExtend : public Image {
public:
    // (1, 0) is in full colour and (0, 0) is grey, as the chest pictures and the avatar tiles use it.
    void SetUv1Data(Vec2 a_data) { saturation = Clamp01(a_data.x); }
};

} // namespace cb
