// An icon that follows a point or a node, and waits at the border of the screen while that is out of view.
#pragma once

#include "match/world/entities/ScreenSizedEntity.h"

namespace cb {

class IconEntity : public ScreenSizedEntity {
public:
    static void Describe(Type<IconEntity>& a_type);

    void InitTransform(Vec2 a_pos, float a_rot = 0, Vec2 a_scale = Vec2(1)) override;
    void InitTransform(Node* a_targetObj, float a_rot = 0, Vec2 a_scale = Vec2(1));
    // An icon that is placed in a scene marks its own position.
    void DefaultInit();
    void UpdateIconPos();

    Rect boundRect; // Around its pivot.
    Ref<Node> disableWhenOffscreen;

protected:
    void OnEnable() override { DefaultInit(); }
    void LateUpdate() override;

private:
    Ref<Node> m_targetObj;
    Vec2 m_target{0};
};

} // namespace cb
