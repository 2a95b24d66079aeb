// Marks an entity that can be tapped. Once selected, it also points to it from the border of the screen.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class ClipPlayer;
class SpriteRenderer;

class TargetArrowEntity : public Entity {
public:
    static void Describe(Type<TargetArrowEntity>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void Manage() override;
    void OnRelease(bool a_sendEvent) override;

    // The arrow is released with its target.
    void SetTarget(Entity& a_target);
    Entity* TargetEntity() const { return m_target.Get(); }
    void SetState(bool a_selected);
    bool IsSelected() const { return m_isSelected; }

    Ref<Node> arrowObject;
    Ref<Node> arrowTrsf; // Its tip is at its origin, and its tail up.
    Ref<SpriteRenderer> teamColoredSprite;
    Ref<SpriteRenderer> circleSprite;
    Ref<ClipPlayer> arrowAnimation;

private:
    void UpdateIconPos(Vec2 a_target);

    EntityWatch m_target;
    bool m_isSelected = false;
};

} // namespace cb
