// The map of the running match: its scenery, obstacles and action areas, and the entities that matter to a player.
#pragma once

#include "engine/scene/Component.h"
#include "gamelink/protocol/MatchDataMessage.h"
#include "match/world/WorldViews.h"

#include <map>

namespace cb {

class ActionArea;
class AreaGridVisual;
class AreaVisual;
class CameraManager;
class Collider;
class Entity;
class NodeTemplate;

class TerrainManager : public Component {
public:
    static void Describe(Type<TerrainManager>& a_type);

    // Registers itself with the core, and leaves it.
    void Enter();
    void Exit();

    // Everything that a description says of the map, in place of what an earlier one built: layer, scenery, dialogue,
    // visibility grid, obstacles and areas. The local player's team must be known, for the areas' colour.
    void Build(const stc_MatchData& a_match);
    // The steps of Build. An unknown map leaves the present one.
    Node* LoadMap(const std::string& a_name);
    void AddStaticCollider(const stc_MatchData::Collider& a_collider);
    void ClearStaticColliders();
    void AddActionArea(const stc_MatchData::ActionAreaData& a_data);
    void RemoveActionArea(uint32_t a_id);
    void AddVisualGridAreas(const std::vector<stc_MatchData::BorderedArea>& a_areas);

    // An area is not usable until the server says so.
    void SetActionAreaUsability(uint32_t a_id, bool a_usable);
    // Shows the grid and the usable areas that take all of those kinds, and counts them. None hides everything.
    int DisplayUsableActionAreas(ESpawnFlag a_flag);
    void UpdateActionAreasDisplay();
    void SetActiveVisualGridAreas(bool a_active);
    std::vector<ActionArea*> GetUsableArea(ESpawnFlag a_flags) const;
    std::vector<ActionArea*> GetAllActionArea() const;
    void SkipTuto();
    void SkipColorActionArea();

    // Selects the arrow of that entity, and no other.
    void ReceiveWaypointCreation(uint32_t a_entityId);

    // An entity leaves these lists when it is released.
    void AddInteractiveEntity(Entity& a_entity);
    void RemoveInteractiveEntity(Entity& a_entity);
    void AddAttackableEntity(Entity& a_entity);
    void RemoveAttackableEntity(Entity& a_entity);
    void AddDefensibleEntity(Entity& a_entity);
    void RemoveDefensibleEntity(Entity& a_entity);
    // 0 when the team has none.
    uint32_t GetInteractiveEntityIdFromTeamId(uint8_t a_teamId) const;
    const std::vector<uint32_t>& GetAttackableEntityList() const { return m_attackableEntities; }
    const std::vector<uint32_t>& GetDefensibleEntityList() const { return m_defensibleEntities; }

    void SetVisibilityGrid(Vec2 a_topLeft, float a_side, uint16_t a_width);
    uint32_t GetVisibilityGridIdFromWorldPos(Vec2 a_position) const;
    // Notes the square that the camera is over.
    void ManageVisibilityGrid();
    uint32_t LastVisibilitySquare() const { return m_lastVisibilitySquare; }

    Ref<CameraManager> cameraMgr;
    Ref<Node> areasParent;
    std::shared_ptr<const NodeTemplate> actionAreaTemplate;
    std::shared_ptr<const NodeTemplate> areaVisualTemplate;
    std::shared_ptr<const NodeTemplate> areaGridVisualTemplate;
    std::shared_ptr<const NodeTemplate> areaGridVisualMaskTemplate;

    ESpawnFlag displayUsableActionAreaFlag = ESpawnFlag::None;
    EQuorvLayer quorvLayer = EQuorvLayer::None;
    Ref<MapDialogue> dialogueController;

private:
    using Areas = std::vector<Ref<ActionArea>>; // In the order they joined.
    using Unlisting = void (TerrainManager::*)(Entity&);

    void AddShape(ActionArea& a_area, const stc_MatchData::ActionAreaData::RectangleAreaData& a_rectangle);
    void List(std::vector<uint32_t>& a_list, Entity& a_entity, Unlisting a_onRelease);
    void Unlist(std::vector<uint32_t>& a_list, Entity& a_entity, Unlisting a_onRelease);

    Ref<Node> m_map;
    Areas m_actionAreas;
    Areas m_usableActionAreas;
    std::vector<Ref<Collider>> m_staticColliders;
    std::vector<Ref<AreaGridVisual>> m_areasGridVisual;
    std::vector<Ref<AreaGridVisual>> m_areasGridMaskVisual;

    std::map<uint8_t, std::vector<uint32_t>> m_interactiveEntities; // By team.
    std::vector<uint32_t> m_attackableEntities;
    std::vector<uint32_t> m_defensibleEntities;

    Vec2 m_visibilityGridOffset{0};
    float m_visibilitySquareSideSize = 0;
    uint16_t m_visibilityGridWidth = 0;
    uint32_t m_lastVisibilitySquare = 0;
};

} // namespace cb
