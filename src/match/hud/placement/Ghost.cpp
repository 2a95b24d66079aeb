/*
 * Previews where a spawn will land and works out whether it may. FollowPointer stores the pointer
 * and moves the ghost, and Manage repeats that until Place starts a countdown; Manage then only
 * waits, and releases the ghost when the real entity has spawned or the time is up. ManageGhost
 * keeps the aimed point inside the usable areas and, for kinds that snap to the grid, looks for a
 * spot free of obstacles, leaving its answer in targetPos and canSpawnHere. A group shows copies
 * of the single figure, each placed and tested by itself.
 */
#include "match/hud/placement/Ghost.h"

#include "core/Core.h"
#include "core/colors/ColorManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "match/players/PlayerManager.h"
#include "match/world/animation/MeshAnimator.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/SnapVisualEntity.h"
#include "match/world/terrain/ActionArea.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {
namespace {

using Placement::EFootprint;

// Seconds that a placed ghost waits for its entity before it goes by itself.
constexpr double kPlacedLifetime = 5;
constexpr float kEdgeMargin = 0.01f;
constexpr float kOffsetStep = 0.03f; // of the screen's height, for each step of the player's setting

// A figure without an animator keeps a null pointer here, and Animate passes over it.
SingleGhostData Animated(Node& a_figure)
{
    MeshAnimator* animator = a_figure.GetInChildren<MeshAnimator>();
    if (animator) {
        animator->Init(false);
        animator->ChangeState(EMeshAnimatorState::Idle);
    }
    return {.ghost = &a_figure, .animator = animator};
}

void Animate(const SingleGhostData& a_figure)
{
    if (a_figure.animator)
        a_figure.animator->ManageAnimator();
}

// The figures wear the colours of the player's own units.
void Dress(const Node& a_preview)
{
    const Core& core = Core::Instance();
    const Color color = core.colorManager->GetColor(core.playerManager->teamId, EOwnership::Self);
    for (MeshRenderer* figure : a_preview.GetAllInChildren<MeshRenderer>())
        figure->accent = color;
}

// Accepts null, since a marker may have failed to spawn, and the snap visual exists only for kinds
// that use the grid.
void ShowMarker(Entity* a_marker, bool a_isShown)
{
    if (a_marker)
        a_marker->SetActive(a_isShown);
}

} // namespace

void Ghost::Describe(Type<Ghost>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("spawnFlag", &Ghost::spawnFlag);
    a_type.Optional("radiusVisual", &Ghost::radiusVisual);
    a_type.Optional("singleGhostTemplate", &Ghost::singleGhostTemplate);
}

// Gives null without an entity manager or for an empty name, so the result has to be checked.
Ghost* Ghost::Spawn(const std::string& a_visual)
{
    EntityManager* entities = Core::Instance().entityManager;
    return entities && !a_visual.empty() ? entities->Spawn<Ghost>(a_visual) : nullptr;
}

void Ghost::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    // Clears the state of any earlier use. The template's figure is set up once only and kept.
    spawnedEntityId = 0;
    canSpawnHere = false;
    m_ghostOrientation = 0;
    m_pointerPosition.reset();
    m_lifetimeExpiration.reset();
    m_cantSpawnEntity = SpawnMarker("HUD_Cant_Spawn_01");
    // The cast gives null for an entity of another type, and the ghost then does without the
    // visual.
    m_snapVisual = SnapsToGrid() ? dynamic_cast<SnapVisualEntity*>(SpawnMarker("HUD_SnapVisual")) : nullptr;
    if (singleGhostTemplate && !m_single.ghost)
        m_single = Animated(*singleGhostTemplate);
    Dress(GetNode());
}

Entity* Ghost::SpawnMarker(const std::string& a_name)
{
    // The marker is the ghost's child and is released with it, so it needs no release of its own.
    // It stays hidden until a placement calls for it.
    Entity* marker = Entities().SpawnEntity(a_name, {.parent = this, .owner = Owner(), .releaseWithParent = true});
    if (marker)
        marker->InitTransform(Vec2(0));
    ShowMarker(marker, false);
    return marker;
}

bool Ghost::SnapsToGrid() const
{
    using enum ESpawnFlag;
    return HasAny(spawnFlag, Unit | Tower | BoosterUnit | BoosterTower);
}

void Ghost::SetRadius(float a_radius)
{
    // The finite test comes first because std::max would let a NaN through. Such a radius, like a
    // negative one, becomes 0 before it reaches the scale, the grid and the formation.
    m_radius = std::isfinite(a_radius) ? std::max(a_radius, 0.0f) : 0;
    if (radiusVisual)
        radiusVisual->SetUniformScale(m_radius);
    if (m_snapVisual)
        m_snapVisual->SetVisualSize(Vec2(Placement::CaseDimension(m_radius)));
    // The offsets depend on both the radius and the number of figures, so SetRadius and
    // SetMultiGhostCount each refresh them and may be called in either order.
    UpdateFormation();
}

void Ghost::SetMultiGhostCount(int a_count)
{
    m_ghostCount = a_count;
    // A single ghost, or one without a template, needs no copies. Going from a group of 4 to one
    // of 2 destroys the last two figures and keeps the others.
    const int figures = IsGroup() && singleGhostTemplate ? a_count : 0;
    while (std::ssize(m_ghostDataList) < figures)
        m_ghostDataList.push_back(Animated(Instantiate(*singleGhostTemplate, &GetNode())));
    for (; std::ssize(m_ghostDataList) > figures; m_ghostDataList.pop_back())
        m_ghostDataList.back().ghost->Destroy();
    ActiveGhostVisual(true);
    UpdateFormation();
}

void Ghost::UpdateFormation()
{
    const std::vector<Vec2> offsets = Placement::Formation(static_cast<int>(m_ghostDataList.size()), m_radius);
    // The loop follows the offsets, so Formation must not return more of them than there are
    // figures.
    for (size_t index = 0; index < offsets.size(); ++index)
        m_ghostDataList[index].offsetPos = offsets[index];
}

void Ghost::ActiveGhostVisual(bool a_isActive)
{
    ShowMarker(m_snapVisual, a_isActive);
    // For a group the template serves only as the source of the copies, and would be one figure
    // too many if shown.
    if (singleGhostTemplate)
        singleGhostTemplate->SetActive(a_isActive && !IsGroup());
    for (const SingleGhostData& unit : m_ghostDataList)
        unit.ghost->SetActive(a_isActive);
}

std::vector<Vec2> Ghost::GetSpawnPos() const
{
    if (!IsGroup())
        return {GetNode().WorldPosition()};
    std::vector<Vec2> positions;
    // Takes each figure from where PlaceGroup left it, which may differ from its place in the
    // formation.
    for (const SingleGhostData& unit : m_ghostDataList)
        positions.push_back(unit.ghost->WorldPosition());
    return positions;
}

void Ghost::FollowPointer(Vec2 a_screenPosition)
{
    m_pointerPosition = a_screenPosition;
    // Moves the ghost at once, without waiting for the next Manage.
    ManageGhost();
}

void Ghost::Place()
{
    // Also marks the ghost as placed: while this is set, Manage no longer follows the pointer.
    m_lifetimeExpiration = Time::RealSeconds() + kPlacedLifetime;
}

void Ghost::Manage()
{
    Entity::Manage();
    Animate(m_single);
    std::ranges::for_each(m_ghostDataList, Animate);

    // Looked up anew each time, because the id may be known before the entity exists. An id of 0
    // means that there is none yet.
    const Entity* spawned = spawnedEntityId != 0 ? Entities().GetEntityWithId(spawnedEntityId) : nullptr;
    if ((spawned && spawned->Spawned()) || (m_lifetimeExpiration && *m_lifetimeExpiration < Time::RealSeconds()))
        Release(true);
    else if (m_pointerPosition && !m_lifetimeExpiration)
        ManageGhost();
}

// A little above the pointer, so that a finger does not hide it.
Vec2 Ghost::PointedAt() const
{
    // A setting of 2 on a screen 1000 high lifts the point by 2 * 0.03 * 1000 = 60. The pointer
    // must be set by now: FollowPointer sets it, and Manage tests it.
    const float lift = Core::Instance().playerManager->spawnOffset * kOffsetStep * static_cast<float>(Screen::Size().y);
    return Require(CameraManager::Instance()).mainCamera->ScreenToWorld(*m_pointerPosition + Vec2(0, lift));
}

void Ghost::ManageGhost()
{
    const std::vector<ActionArea*> areas = Core::Instance().terrainManager->GetUsableArea(spawnFlag);
    Node& node = GetNode();
    // Kinds off the grid are only kept inside the areas: obstacles are not tested, and the spawn
    // is allowed wherever the ghost stands.
    if (!SnapsToGrid()) {
        targetPos = ClampInsideArea(PointedAt(), kEdgeMargin, areas);
        canSpawnHere = true;
        node.SetWorldPosition(targetPos);
        Orient();
        return;
    }
    const float side = Placement::CaseDimension(m_radius);
    // Half a side as margin leaves room for the whole square inside the area, and only then is the
    // point snapped to the grid.
    targetPos = Placement::Snap(ClampInsideArea(PointedAt(), side / 2, areas), side);
    const std::optional<Vec2> spot = Placement::AvoidObstacles(targetPos, m_radius, EFootprint::Square, areas);
    // The ghost moves to the free spot if there is one and otherwise stays at the snapped target,
    // while targetPos keeps the target in both cases.
    node.SetWorldPosition(spot.value_or(targetPos));
    Orient();
    // A group is judged by its figures and not by the square. It comes after the node has moved,
    // since the formation is laid around the node's new position.
    canSpawnHere = IsGroup() ? PlaceGroup(node.WorldPosition(), areas) : spot.has_value();
    ShowMarker(m_cantSpawnEntity, !canSpawnHere);
}

// Also remembers which way the chosen area faces, so Orient has to run after it. Without an area
// the last orientation stays.
Vec2 Ghost::ClampInsideArea(Vec2 a_point, float a_margin, Placement::Areas a_areas)
{
    const Placement::Clamped clamped = Placement::ClampInsideArea(a_point, a_margin, a_areas);
    if (clamped.area)
        m_ghostOrientation = clamped.area->ghostOrientation;
    return clamped.point;
}

bool Ghost::PlaceGroup(Vec2 a_centre, Placement::Areas a_areas)
{
    bool isAllowed = true;
    for (const SingleGhostData& unit : m_ghostDataList) {
        const Vec2 wanted = ClampInsideArea(a_centre + unit.offsetPos, kEdgeMargin, a_areas);
        const std::optional<Vec2> spot = Placement::AvoidObstacles(wanted, m_radius, EFootprint::Disc, a_areas);
        unit.ghost->SetWorldPosition(spot.value_or(wanted));
        // The loop goes on after a failure, so that the remaining figures still move along with
        // the group.
        isAllowed = isAllowed && spot;
    }
    return isAllowed;
}

// Figures are drawn from the side: they face the way of the area by flipping, and the marks on the ground stay square.
void Ghost::Orient()
{
    // An area that faces straight up or down can have a tiny negative x from rounding; the
    // threshold keeps the figures from flipping on it.
    const Vec2 facing(Direction(m_ghostOrientation).x < -0.01f ? -1 : 1, 1);
    if (singleGhostTemplate)
        singleGhostTemplate->SetScale(facing);
    for (const SingleGhostData& unit : m_ghostDataList)
        unit.ghost->SetScale(facing);
}

} // namespace cb
