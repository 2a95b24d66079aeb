// The baked animations of one figure, which the packer makes from its rig.
#pragma once

#include "core/audio/AddSound.h"
#include "engine/scene/Asset.h"
#include "match/world/effects/EntityFX.h"

namespace cb {

class Mesh;
class Sprite;

// Up to TransitionOutAttack, the numbers are those of EEntityAnimationId.
enum class EMeshAnimatorState {
    None = -1,
    Attack,
    Walk,
    Idle,
    Generic01,
    Generic02,
    Generic03,
    TransitionInAttack,
    TransitionOutAttack,
    Pop = 99,
    IdleAttack,
    IdleSkill,
};

struct MeshAnimationEvent {
    static void Describe(Type<MeshAnimationEvent>& a_type);

    std::string functionName;
    float callAt = 0; // Seconds.
    int intArg = 0;
};

// An anchor and its effect. Each track has an entry for every frame, or one for all.
struct AdditionalFXInfo : AnchoredEffect {
    static void Describe(Type<AdditionalFXInfo>& a_type);

    uint8_t trsfId = 0;
    std::vector<Vec2> positions;
    std::vector<float> rotations;
    std::vector<Vec2> scales;
};

struct MeshAnimationClip {
    static void Describe(Type<MeshAnimationClip>& a_type);

    float clipLength = 1; // Seconds.
    float speedFactor = 1;
    // For each frame, six numbers for each part of the controller: its x axis, its y axis and its origin.
    std::vector<std::vector<float>> poses;
    std::vector<std::shared_ptr<const Mesh>> meshes; // Made from the poses.
    std::vector<AdditionalFXInfo> additionalFXInfos;
    std::vector<AdditionalSoundInfo> additionalSoundInfo;
    std::vector<MeshAnimationEvent> events;
};

struct MeshAnimatorData {
    static void Describe(Type<MeshAnimatorData>& a_type);

    EMeshAnimatorState state = EMeshAnimatorState::None;
    std::vector<MeshAnimationClip> clips; // One is picked at each start.
    bool loop = false;
    bool reverseAnimation = false;
    EMeshAnimatorState exitState = EMeshAnimatorState::None;
};

class MeshAnimatorController : public Asset {
public:
    struct Part {
        static void Describe(Type<Part>& a_type);

        std::shared_ptr<const Sprite> sprite;
        bool team = false; // Takes the team's colour.
    };

    static void Describe(Type<MeshAnimatorController>& a_type);
    void OnLoaded() override;

    // The last entry of that state; null when there is none, or it has no clip.
    const MeshAnimatorData* Find(EMeshAnimatorState a_state) const;
    size_t AnchorCount() const { return m_anchorCount; }

    std::vector<Part> parts; // From back to front.
    std::vector<MeshAnimatorData> meshAnimatorData;

private:
    std::shared_ptr<const Mesh> BuildMesh(const std::vector<float>& a_pose) const;

    size_t m_anchorCount = 0;
};

} // namespace cb
