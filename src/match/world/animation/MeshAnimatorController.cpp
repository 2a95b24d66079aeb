/*
 * Turns the poses written in the content into meshes when the controller loads, and finds the data
 * of a state afterwards. Loading also checks each clip and counts the anchors, and the mesh
 * animator relies on this when it divides by a clip's length or looks up an anchor. Find hands out
 * pointers into the lists held here, so these must not change while an animator plays from them.
 */
#include "match/world/animation/MeshAnimatorController.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

#include <ranges>

namespace cb {

void MeshAnimationEvent::Describe(Type<MeshAnimationEvent>& a_type)
{
    a_type.Required("functionName", &MeshAnimationEvent::functionName);
    a_type.Field("callAt", &MeshAnimationEvent::callAt);
    a_type.Field("intArg", &MeshAnimationEvent::intArg);
}

void AdditionalFXInfo::Describe(Type<AdditionalFXInfo>& a_type)
{
    a_type.Base<AnchoredEffect>();
    a_type.Field("trsfId", &AdditionalFXInfo::trsfId);
    a_type.Field("positions", &AdditionalFXInfo::positions);
    a_type.Field("rotations", &AdditionalFXInfo::rotations);
    a_type.Field("scales", &AdditionalFXInfo::scales);
}

void MeshAnimationClip::Describe(Type<MeshAnimationClip>& a_type)
{
    a_type.Field("clipLength", &MeshAnimationClip::clipLength);
    a_type.Field("speedFactor", &MeshAnimationClip::speedFactor);
    // Only the way in: loading empties this list and fills the meshes, which are not a field.
    a_type.Field("poses", &MeshAnimationClip::poses);
    a_type.Field("additionalFXInfos", &MeshAnimationClip::additionalFXInfos);
    a_type.Field("additionalSoundInfo", &MeshAnimationClip::additionalSoundInfo);
    a_type.Field("events", &MeshAnimationClip::events);
}

void MeshAnimatorData::Describe(Type<MeshAnimatorData>& a_type)
{
    a_type.Field("state", &MeshAnimatorData::state);
    a_type.Field("clips", &MeshAnimatorData::clips);
    a_type.Field("loop", &MeshAnimatorData::loop);
    a_type.Field("reverseAnimation", &MeshAnimatorData::reverseAnimation);
    a_type.Field("exitState", &MeshAnimatorData::exitState);
}

void MeshAnimatorController::Part::Describe(Type<Part>& a_type)
{
    a_type.Required("sprite", &Part::sprite);
    a_type.Field("team", &Part::team);
}

void MeshAnimatorController::Describe(Type<MeshAnimatorController>& a_type)
{
    a_type.Field("parts", &MeshAnimatorController::parts);
    a_type.Field("meshAnimatorData", &MeshAnimatorController::meshAnimatorData);
}

void MeshAnimatorController::OnLoaded()
{
    for (MeshAnimatorData& data : meshAnimatorData) {
        for (MeshAnimationClip& clip : data.clips) {
            // Put as a negation so that a value that is not a number fails too. A length of 0
            // would break the division that finds a frame, while a speed factor of 0 just holds
            // the clip still.
            if (!(clip.clipLength > 0 && clip.speedFactor >= 0))
                throw DataError("a clip needs a length, and cannot run backwards");
            // Takes the poses out of the clip, so their numbers are freed after the loop. Meshes
            // keep the order of the poses, which makes a mesh's index its frame.
            for (const std::vector<float>& pose : std::exchange(clip.poses, {}))
                clip.meshes.push_back(BuildMesh(pose));
            for (const AdditionalFXInfo& effect : clip.additionalFXInfos)
                m_anchorCount = std::max<size_t>(m_anchorCount, effect.trsfId + 1);
        }
    }
}

std::shared_ptr<const Mesh> MeshAnimatorController::BuildMesh(const std::vector<float>& a_pose) const
{
    constexpr size_t kNumbersPerPart = 6;
    // Checked before any number is read, as the loop below reads six for each part without looking
    // at the size. Two parts need exactly 12.
    if (a_pose.size() != parts.size() * kNumbersPerPart)
        throw DataError("a pose needs six numbers for each part");

    std::vector<MeshPart> placed;
    for (const Part& part : parts) {
        // The number of parts placed so far is the index of this one, so the third part starts at
        // number 12.
        const float* at = &a_pose[placed.size() * kNumbersPerPart];
        placed.push_back({part.sprite, {{at[0], at[1]}, {at[2], at[3]}, {at[4], at[5]}}, kWhite, part.team});
    }
    return std::make_shared<Mesh>(std::span<const MeshPart>(placed));
}

const MeshAnimatorData* MeshAnimatorController::Find(EMeshAnimatorState a_state) const
{
    // Searched from the back, so the later of two entries for the same state wins. If that one has
    // no clips the answer is null, even when the earlier one has some.
    for (const MeshAnimatorData& data : std::views::reverse(meshAnimatorData)) {
        if (data.state == a_state)
            return data.clips.empty() ? nullptr : &data;
    }
    return nullptr;
}

} // namespace cb
