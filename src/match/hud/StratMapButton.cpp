/*
 * Opens the strategic map on a press and puts the view back on release or when the button is
 * disabled.
 */
#include "match/hud/StratMapButton.h"

#include "core/Core.h"
#include "engine/scene/Node.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/HandHUD.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void StratMapButton::OnPointerDown(const PointerEvent&)
{
    m_isHeld = true;
    // A booster or ping card chosen beforehand stays chosen while the player looks at the map.
    Require(GetNode().GetInParents<HUDPanel>()).handHUD->UnselectAllCards();
    Require(CameraManager::Instance()).DisplayStratMap(true);
    TerrainManager& terrain = *Core::Instance().terrainManager;
    // Spell areas are shown only when the call for units returns 0.
    if (terrain.DisplayUsableActionAreas(ESpawnFlag::Unit) == 0)
        terrain.DisplayUsableActionAreas(ESpawnFlag::Spell);
}

void StratMapButton::Close()
{
    // Release and disabling both lead here, so the flag is cleared as it is read and the closing
    // runs once per press.
    if (!std::exchange(m_isHeld, false))
        return;
    if (CameraManager* camera = CameraManager::Instance())
        camera->DisplayStratMap(false);
    if (TerrainManager* terrain = Core::Instance().terrainManager)
        terrain->DisplayUsableActionAreas(ESpawnFlag::None);
}

} // namespace cb
