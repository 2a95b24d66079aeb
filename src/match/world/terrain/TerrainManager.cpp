/*
 * Builds the map of a match and keeps the state that other code asks about it. Enter makes it
 * reachable through the core; Build then replaces the layer, scenery, obstacles and areas in an
 * order where later steps use earlier ones. Lists of entity ids clean themselves up through each
 * entity's release signal. A visibility grid turns world positions into square numbers.
 */
#include "match/world/terrain/TerrainManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/content/AssetLoader.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/camera/CinematicAnimator.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/TargetArrowEntity.h"
#include "match/world/terrain/ActionArea.h"
#include "match/world/terrain/AreaGridVisual.h"
#include "match/world/terrain/ObstacleShape.h"

namespace cb {

namespace {

void Destroy(Node* a_node)
{
    if (a_node) {
        // Switched off first, so the node is out of play whenever its destruction takes effect.
        a_node->SetActive(false);
        a_node->Destroy();
    }
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& a_components)
{
    // The exchange empties the member before the first node goes, so nothing reached during the
    // loop finds a half-destroyed list.
    for (const Ref<T>& component : std::exchange(a_components, {}))
        Destroy(component ? &component->GetNode() : nullptr);
}

} // namespace

void TerrainManager::Describe(Type<TerrainManager>& a_type)
{
    a_type.Field("cameraMgr", &TerrainManager::cameraMgr);
    a_type.Field("areasParent", &TerrainManager::areasParent);
    a_type.Required("actionAreaTemplate", &TerrainManager::actionAreaTemplate);
    a_type.Required("areaVisualTemplate", &TerrainManager::areaVisualTemplate);
    a_type.Required("areaGridVisualTemplate", &TerrainManager::areaGridVisualTemplate);
    a_type.Required("areaGridVisualMaskTemplate", &TerrainManager::areaGridVisualMaskTemplate);
}

void TerrainManager::Enter()
{
    // Starts with no area or grid shown and the remembered flag at None.
    DisplayUsableActionAreas(ESpawnFlag::None);
    Core::Instance().terrainManager = this;
}

void TerrainManager::Exit()
{
    Core::Instance().terrainManager.Reset();
}

void TerrainManager::Build(const stc_MatchData& a_match)
{
    // Set before LoadMap, because StaticLayer components of the new map compare themselves with it
    // when they start. A mapLayer of 2 becomes 1 << 2, which is Layer3; 8 and above become None.
    quorvLayer = QuorvLayerOf(a_match.mapLayer);
    LoadMap(a_match.mapTemplateName);
    // LoadMap has just taken this from the new map; a map without a dialogue leaves it null.
    if (dialogueController)
        dialogueController->Init(quorvLayer);
    SetVisibilityGrid(a_match.visibilityGridOffset, a_match.visibilityTileSize, a_match.visibilityGridWidth);

    ClearStaticColliders();
    for (const stc_MatchData::Collider& collider : a_match.staticColliders)
        AddStaticCollider(collider);

    DestroyAll(m_actionAreas);
    // These refer to the areas just destroyed, so they are dropped without a second Destroy.
    m_usableActionAreas.clear();
    for (const stc_MatchData::ActionAreaData& area : a_match.actionAreas)
        AddActionArea(area);
    AddVisualGridAreas(a_match.borderedAreas);
}

Node* TerrainManager::LoadMap(const std::string& a_name)
{
    Logger::Log(Format("Load Map \"{0}\"", a_name), "TerrainManager");
    // Everything that depends on the map changes inside this branch, so a failed load keeps the
    // old map together with its dialogue and camera animator. The return value is then the old
    // map, not a sign of success.
    if (const auto map = Core::Instance().assetLoader->GetAssetFromBundle<NodeTemplate>(a_name, "tilemap")) {
        Destroy(m_map);
        m_map = &map->Instantiate(&GetNode());
        if (cameraMgr)
            cameraMgr->SetCinematicAnimator(m_map->Get<CinematicAnimator>());
        dialogueController = m_map->Get<MapDialogue>();
    }
    return m_map;
}

void TerrainManager::AddStaticCollider(const stc_MatchData::Collider& a_collider)
{
    const std::optional<ObstacleShape> shape = ObstacleShape::Read(a_collider);
    if (!shape)
        return Logger::LogError("(TerrainManager.AddStaticCollider) - Unknow Collider Layout !");

    auto& collider = static_cast<Collider&>(GetNode().CreateChild("StaticCollider").Add(shape->ColliderType()));
    shape->ApplyTo(collider);
    m_staticColliders.emplace_back(&collider);
    // Only boxes get a mask over the grid; circles and polygons end here.
    if (shape->kind != ObstacleShape::EKind::Box)
        return;

    auto& mask = areaGridVisualMaskTemplate->Instantiate<AreaGridVisual>(areasParent);
    // Read after ApplyTo, which gives the collider its size and place. The mask is an upright
    // rectangle: it takes the width, height and centre of these bounds, not the rotation.
    const Rect bounds = collider.Bounds();
    mask.SetBorder(bounds.Width(), bounds.Height(), -1);
    mask.GetNode().SetWorldPosition(bounds.Center());
    m_areasGridMaskVisual.emplace_back(&mask);
}

void TerrainManager::ClearStaticColliders()
{
    DestroyAll(m_staticColliders);
    // The masks belong to the box colliders, so they go with them.
    DestroyAll(m_areasGridMaskVisual);
}

void TerrainManager::AddVisualGridAreas(const std::vector<stc_MatchData::BorderedArea>& a_areas)
{
    DestroyAll(m_areasGridVisual);
    for (const stc_MatchData::BorderedArea& area : a_areas) {
        // An area whose centre is not finite gets no visual.
        if (IsFinite(area.center))
            m_areasGridVisual.emplace_back(&areaGridVisualTemplate->Instantiate<AreaGridVisual>(areasParent))
                ->SetBorder(area);
    }
}

void TerrainManager::SetActiveVisualGridAreas(bool a_active)
{
    for (const auto* overlays : {&m_areasGridVisual, &m_areasGridMaskVisual}) {
        for (const Ref<AreaGridVisual>& overlay : *overlays)
            overlay->SetActive(a_active);
    }
}

void TerrainManager::SkipTuto()
{
    if (dialogueController)
        dialogueController->SkipDialogue();
    SkipColorActionArea();
}

void TerrainManager::ReceiveWaypointCreation(uint32_t a_entityId)
{
    for (Entity* entity : Entities().GetEntityListByType(EEntityType::TargetArrow)) {
        // Visits every arrow, so the one selected before is switched off in the same pass. An
        // arrow without a target gets false.
        if (auto* arrow = dynamic_cast<TargetArrowEntity*>(entity))
            arrow->SetState(arrow->TargetEntity() && arrow->TargetEntity()->Id() == a_entityId);
    }
}

void TerrainManager::List(std::vector<uint32_t>& a_list, Entity& a_entity, Unlisting a_onRelease)
{
    // Guards the signal as well as the list: an entity added twice would otherwise be connected
    // twice.
    if (std::ranges::count(a_list, a_entity.Id()) != 0)
        return;
    a_list.push_back(a_entity.Id());
    a_entity.OnReleaseAction_Entity.Connect(*this, a_onRelease);
}

void TerrainManager::Unlist(std::vector<uint32_t>& a_list, Entity& a_entity, Unlisting a_onRelease)
{
    std::erase(a_list, a_entity.Id());
    // Must be given the same method as List was, since that is what was connected. This also runs
    // as the release handler itself.
    a_entity.OnReleaseAction_Entity.Disconnect(*this, a_onRelease);
}

void TerrainManager::AddInteractiveEntity(Entity& a_entity)
{
    List(m_interactiveEntities[a_entity.TeamId()], a_entity, &TerrainManager::RemoveInteractiveEntity);
}

void TerrainManager::RemoveInteractiveEntity(Entity& a_entity)
{
    // The list is found by the team the entity has now, so its team must not change between adding
    // and removing.
    Unlist(m_interactiveEntities[a_entity.TeamId()], a_entity, &TerrainManager::RemoveInteractiveEntity);
}

void TerrainManager::AddAttackableEntity(Entity& a_entity)
{
    List(m_attackableEntities, a_entity, &TerrainManager::RemoveAttackableEntity);
}

void TerrainManager::RemoveAttackableEntity(Entity& a_entity)
{
    Unlist(m_attackableEntities, a_entity, &TerrainManager::RemoveAttackableEntity);
}

void TerrainManager::AddDefensibleEntity(Entity& a_entity)
{
    List(m_defensibleEntities, a_entity, &TerrainManager::RemoveDefensibleEntity);
}

void TerrainManager::RemoveDefensibleEntity(Entity& a_entity)
{
    Unlist(m_defensibleEntities, a_entity, &TerrainManager::RemoveDefensibleEntity);
}

uint32_t TerrainManager::GetInteractiveEntityIdFromTeamId(uint8_t a_teamId) const
{
    const auto team = m_interactiveEntities.find(a_teamId);
    // The one listed longest comes first. An emptied list stays in the map, so both a missing team
    // and an empty list have to be tested.
    return team == m_interactiveEntities.end() || team->second.empty() ? 0 : team->second.front();
}

void TerrainManager::SetVisibilityGrid(Vec2 a_topLeft, float a_side, uint16_t a_width)
{
    m_visibilityGridOffset = a_topLeft;
    m_visibilitySquareSideSize = a_side;
    m_visibilityGridWidth = a_width;
}

uint32_t TerrainManager::GetVisibilityGridIdFromWorldPos(Vec2 a_position) const
{
    constexpr float kFarthestSquare = 1e9f;
    // Written as a negation so that NaN is refused along with zero and negative sides, before the
    // division.
    if (!(m_visibilitySquareSideSize > 0))
        return 0;
    // Rows count downwards from the top left, hence the flipped y. With offset (-10, 10), side 2
    // and width 10, the position (-5, 5) gives (2.5, 2.5), so cell (2, 2) and id 2 + 2 * 10 = 22.
    const Vec2 square = (a_position - m_visibilityGridOffset) * Vec2(1, -1) / m_visibilitySquareSideSize;
    // The clamp below cannot mend NaN. The 0 returned here is also the id of the top left square.
    if (!IsFinite(square))
        return 0;
    // Converting a float beyond the range of int is undefined; 1e9 still fits.
    const Vec2i cell(glm::clamp(square, -kFarthestSquare, kFarthestSquare));
    return static_cast<uint32_t>(cell.x) + static_cast<uint32_t>(cell.y) * m_visibilityGridWidth;
}

void TerrainManager::ManageVisibilityGrid()
{
    // Needs cameraMgr to be set, which LoadMap does not require.
    m_lastVisibilitySquare = GetVisibilityGridIdFromWorldPos(cameraMgr->GetNode().WorldPosition());
}

} // namespace cb
