/*
 * Places an icon on its target each late update, or at the border point when the camera finds one.
 * The target is either a fixed point or a node, whose position is read anew each time.
 */
#include "match/world/entities/IconEntity.h"

#include "engine/scene/Type.h"
#include "match/world/camera/CameraManager.h"

namespace cb {

void IconEntity::Describe(Type<IconEntity>& a_type)
{
    a_type.Base<ScreenSizedEntity>();
    a_type.Field("boundRect", &IconEntity::boundRect);
    a_type.Optional("disableWhenOffscreen", &IconEntity::disableWhenOffscreen);
}

void IconEntity::InitTransform(Vec2 a_pos, float a_rot, Vec2 a_scale)
{
    Entity::InitTransform(a_pos, a_rot, a_scale);
    m_targetObj.Reset();
    m_target = GetNode().Position();
}

void IconEntity::InitTransform(Node* a_targetObj, float a_rot, Vec2 a_scale)
{
    // This overload call clears m_targetObj, so the node has to be stored after it. Without a node
    // the icon stays at the origin.
    InitTransform(a_targetObj ? a_targetObj->WorldPosition() : Vec2(0), a_rot, a_scale);
    m_targetObj = a_targetObj;
}

void IconEntity::DefaultInit()
{
    if (!Used())
        m_target = WorldPosition();
}

void IconEntity::LateUpdate()
{
    UpdateIconPos();
    ScreenSizedEntity::LateUpdate();
}

void IconEntity::UpdateIconPos()
{
    const CameraManager* camera = CameraManager::Instance();
    if (!camera)
        return;
    if (m_targetObj)
        m_target = m_targetObj->WorldPosition();

    // The bounds are in the icon's own units: a right edge at 2 with a scale of 1.5 lies 3 from
    // the pivot.
    const Vec2 scale = GetNode().Scale();
    const std::optional<Vec2> border =
        camera->FindBorderPoint(m_target, {boundRect.min * scale, boundRect.max * scale});
    GetNode().SetWorldPosition(border.value_or(m_target));
    if (disableWhenOffscreen)
        disableWhenOffscreen->SetActive(!border);
}

} // namespace cb
