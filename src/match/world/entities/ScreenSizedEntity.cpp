/*
 * Scales its node with the size of the main camera, and releases itself once the server time is
 * past releaseAt.
 */
#include "match/world/entities/ScreenSizedEntity.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "match/world/camera/CameraManager.h"

namespace cb {

void ScreenSizedEntity::Describe(Type<ScreenSizedEntity>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("initialScaleAt", &ScreenSizedEntity::initialScaleAt);
}

void ScreenSizedEntity::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    // A time set before Init() is lost, so it has to be set afterwards, as ScoreEntity::SetData()
    // does.
    releaseAt = 0;
}

void ScreenSizedEntity::LateUpdate()
{
    // With 15 as the reference, a camera size of 30 gives a scale of 2. A reference of 0 or less
    // turns the scaling off, which also keeps 0 out of the division.
    if (const CameraManager* camera = CameraManager::Instance(); camera && initialScaleAt > 0)
        GetNode().SetUniformScale(camera->mainCamera->size / initialScaleAt);
    if (Used() && releaseAt != 0 && releaseAt < ServerNow())
        Release();
}

} // namespace cb
