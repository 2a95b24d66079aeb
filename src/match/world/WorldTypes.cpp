/*
 * Registers the types of the match world, one call for each area: entities, effects, animation,
 * terrain and camera. The order of the groups carries no data from one call to the next. Several
 * of the listed types have no header of their own name above and come in through another one, so
 * dropping an include can break a line that does not mention it.
 */
#include "match/world/WorldTypes.h"

#include "engine/scene/Type.h"
#include "match/world/animation/EntityMeshAnimator.h"
#include "match/world/animation/EntityStateAnimator.h"
#include "match/world/animation/MeshAnimator.h"
#include "match/world/animation/ProgrammedAnimatorController.h"
#include "match/world/animation/StateHooks.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/camera/CameraMask.h"
#include "match/world/camera/CinematicAnimator.h"
#include "match/world/effects/AddFX.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/effects/Projectile.h"
#include "match/world/effects/RelativeMovingFX.h"
#include "match/world/effects/TimeoutEntity.h"
#include "match/world/effects/Upright.h"
#include "match/world/entities/DisolveEntity.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/HealthBar.h"
#include "match/world/entities/IconEntity.h"
#include "match/world/entities/ScoreEntity.h"
#include "match/world/entities/SnapVisualEntity.h"
#include "match/world/entities/SpawnTimer.h"
#include "match/world/entities/TargetArrowEntity.h"
#include "match/world/entities/Unit.h"
#include "match/world/entities/VisualDebug.h"
#include "match/world/terrain/ActionArea.h"
#include "match/world/terrain/AreaGridVisual.h"
#include "match/world/terrain/AreaVisual.h"
#include "match/world/terrain/BraskTile.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "match/world/terrain/FogOfWar.h"
#include "match/world/terrain/StaticLayer.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void RegisterWorldTypes(TypeRegistry& a_types)
{
    // Entity is listed beside Unit, though no header above bears its name.
    a_types.Add<EntityManager, Entity, Unit, VisualDebug, HealthBar, DisolveEntity, IconEntity, ScoreEntity, SpawnTimer,
                TargetArrowEntity, SnapVisualEntity>();
    a_types.Add<TimeoutEntity, Projectile, RelativeMovingFX, AddFX, Upright, LinkFxData>();
    // MeshAnimatorController is the asset that a MeshAnimator plays, and comes in through that
    // class's header. The records inside it, such as its clips and events, have descriptions but
    // are not listed. EntityAnimator is left out too: it has no description, and content uses its
    // two derived classes.
    a_types.Add<MeshAnimatorController, MeshAnimator, EntityMeshAnimator, EntityStateAnimator,
                ProgrammedAnimatorController, AttackAnim, RandomAnim, SequenceAnim, SubStateAnim>();
    a_types.Add<TerrainManager, EntityColliderStore, ActionArea, AreaVisual, AreaGridVisual, BraskTile, StaticLayer,
                FogOfWar>();
    // Cinematic also comes in through one of the camera headers.
    a_types.Add<CameraManager, CameraMask, CinematicAnimator, Cinematic>();
}

} // namespace cb
