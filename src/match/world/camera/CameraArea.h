// A part of the map that the camera is held inside, with its own zoom levels.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <vector>

namespace cb {

struct CameraArea : Object {
    Rect Bounds() const { return Rect::FromCenter(position, size); }

    Vec2 position{0};
    Vec2 size{0};
    std::vector<float> zoomLevels; // In the units of cameraMode.
    int defaultZoomIndex = 0;
    Vec2 defaultCameraCenter{0}; // From position.
    ECameraMode cameraMode = ECameraMode::ManualHeight;
    bool horizontalRestriction = false;
    bool verticalRestriction = false;
    bool zoomRestriction = false;
    Ref<CameraArea> leftArea;
    Ref<CameraArea> rightArea;
    Ref<CameraArea> topArea;
    Ref<CameraArea> downArea;
};

} // namespace cb
