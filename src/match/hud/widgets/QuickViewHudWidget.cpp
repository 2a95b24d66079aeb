/*
 * Sends the camera round a list of objectives, one step per jump. The base class does the
 * stepping, and the two subclasses supply the list.
 */
#include "match/hud/widgets/QuickViewHudWidget.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void QuickViewHudWidget::Describe(Type<QuickViewHudWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Action("JumpToNextEntity", &QuickViewHudWidget::JumpToNextEntity);
}

void QuickViewHudWidget::JumpToNextEntity()
{
    const std::vector<uint32_t> ids = ObjectiveIds();
    if (ids.empty())
        return;
    // Steps on before use: with three ids and an index of 0, the jumps go to 1, 2 and then 0. An
    // index left beyond a shorter list also returns to 0.
    m_curIndex = m_curIndex + 1 < ids.size() ? m_curIndex + 1 : 0;
    // An id without an entity uses up the step but leaves the camera where it is.
    if (Entity* entity = Core::Instance().entityManager->GetEntityWithId(ids[m_curIndex]))
        Require(CameraManager::Instance()).SetTarget(*entity);
}

std::vector<uint32_t> QuickAttackViewHudWidget::ObjectiveIds() const
{
    return Core::Instance().terrainManager->GetAttackableEntityList();
}

std::vector<uint32_t> QuickDefenseViewHudWidget::ObjectiveIds() const
{
    return Core::Instance().terrainManager->GetDefensibleEntityList();
}

} // namespace cb
