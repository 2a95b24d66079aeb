/*
 * Reads the screen's aspect once, at start, so later changes are not picked up here; without a
 * camera it only logs.
 */
#include "match/world/camera/CameraMask.h"

#include "core/Logger.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace cb {

void CameraMask::OnStart()
{
    if (Camera* maskCamera = GetNode().Get<Camera>())
        maskCamera->aspect = Screen::Aspect();
    else
        Logger::LogError("Camera component not found, apply this script on the Mask Camera.");
}

} // namespace cb
