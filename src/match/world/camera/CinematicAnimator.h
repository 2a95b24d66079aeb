// Plays a map's scripted sequences. Their clips animate the framing below, which the match camera follows.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <vector>

namespace cb {

class Clip;
class ClipPlayer;

struct Cinematic : Asset {
    static void Describe(Type<Cinematic>& a_type);

    std::shared_ptr<const Clip> clip;
};

class CinematicAnimator : public Component {
public:
    static void Describe(Type<CinematicAnimator>& a_type);
    void CheckContent() const override;

    // An index that names no cinematic does nothing.
    void PlayCinematic(uint8_t a_cinematicIndex);
    bool IsPlaying() const;
    // Leaves everything that the clip animates in its final pose.
    void JumpToEnd();
    // For a clip's event: freezes the clip until the server allows a tap and one comes.
    void WaitUserInput();

    Vec2 p1{0}; // The corners of the framed rectangle.
    Vec2 p2{0};
    Vec2 offset{0};
    float cameraSize = 1;
    ECameraMode cameraMode = ECameraMode::EnvelopeArea;
    std::vector<std::shared_ptr<const Cinematic>> cinematics; // By the index that the server sends.
    Ref<ClipPlayer> animComponent;

private:
    void Update() override;

    bool m_isPaused = false;
};

} // namespace cb
