// The icon of a menu button, which glows and hops while a reward waits. The template "RewardChestIcon" carries it.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class ClipPlayer;

class RewardChest : public Component {
public:
    static void Describe(Type<RewardChest>& a_type);

    void AvailableReward(bool a_available);
    void ToggleGlowActivity();

    Ref<Node> glowObj;
    Ref<Node> particles;
    Ref<ClipPlayer> anim;
    bool alwaysGlowing = false;

private:
    // The animation stops whenever the icon is hidden, so it is started again when the icon comes back.
    void OnEnable() override { AvailableReward(m_isAvailable); }

    bool m_isAvailable = false;
};

// Plays a looping clip, or brings it back to its first frame, where it rests.
void SetLooping(ClipPlayer& a_player, bool a_isPlaying);

} // namespace cb
