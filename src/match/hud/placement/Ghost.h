// The preview of a card on the map. It follows the pointer to where the card would land, and once placed it stands in
// for the entity until that one has spawned.
#pragma once

#include "match/hud/placement/Placement.h"
#include "match/world/entities/Entity.h"

namespace cb {

class MeshAnimator;
class SnapVisualEntity;

// One figure of a preview.
struct SingleGhostData {
    Ref<Node> ghost;
    Vec2 offsetPos{0}; // from the group's centre
    Ref<MeshAnimator> animator;
};

class Ghost : public Entity {
public:
    static void Describe(Type<Ghost>& a_type);

    // Null outside a match, and when there is no such template.
    static Ghost* Spawn(const std::string& a_visual);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void Manage() override;

    void SetRadius(float a_radius);
    void SetMultiGhostCount(int a_count);
    void ActiveGhostVisual(bool a_isActive);
    // Moves there at once, and keeps to that point of the screen while the camera moves.
    void FollowPointer(Vec2 a_screenPosition);
    // Stops following. The preview releases itself when its entity is there, or after a few seconds.
    void Place();
    // One for each unit.
    std::vector<Vec2> GetSpawnPos() const;

    ESpawnFlag spawnFlag = ESpawnFlag::Unit;
    Ref<Node> radiusVisual;        // one cell in radius
    Ref<Node> singleGhostTemplate; // the figure, copied for each unit of a group
    uint32_t spawnedEntityId = 0;  // What the server made of the play; 0 until it has answered.
    bool canSpawnHere = false;
    Vec2 targetPos{0}; // The destination: on the grid, and not moved by obstacles.

private:
    bool IsGroup() const { return m_ghostCount > 1; }
    bool SnapsToGrid() const;
    Entity* SpawnMarker(const std::string& a_name);
    void UpdateFormation();
    void ManageGhost();
    Vec2 PointedAt() const;
    Vec2 ClampInsideArea(Vec2 a_point, float a_margin, Placement::Areas a_areas);
    bool PlaceGroup(Vec2 a_centre, Placement::Areas a_areas);
    void Orient();

    float m_radius = 0;
    int m_ghostCount = 1;
    float m_ghostOrientation = 0;               // degrees; that of the area it was last in
    std::optional<Vec2> m_pointerPosition;      // none until the pointer has reached the map
    std::optional<double> m_lifetimeExpiration; // real seconds; set once it is placed
    Ref<Entity> m_cantSpawnEntity;
    Ref<SnapVisualEntity> m_snapVisual;
    SingleGhostData m_single;
    std::vector<SingleGhostData> m_ghostDataList; // of a group
};

} // namespace cb
