// Plays baked frames, with the effects and sounds of their events.
#pragma once

#include "core/content/AssetRepository.h"
#include "engine/render/Drawable.h"
#include "match/world/animation/MeshAnimatorController.h"

namespace cb {

class MeshRenderer;

class alignas(64) MeshAnimator : public Component, public MeshAnimatorClient {
public:
    static void Describe(Type<MeshAnimator>& a_type);

    // Asks for the controller, which may come a few frames later.
    void Init(bool a_allowEvents);
    void OnMeshAnimatorControllerLoaded(const std::shared_ptr<Asset>& a_controller) override;
    void ResetMeshAnimator();

    // A looping state that is already running goes on; any other starts over.
    void ChangeState(EMeshAnimatorState a_state);
    EMeshAnimatorState State() const { return m_currentState; }
    const MeshAnimationClip* CurrentClip() const { return m_currentClip; }
    void SetAnimSpeed(float a_speed) { m_animSpeed = a_speed; }
    void ManageAnimator();

    // Calls that action on every component of this node that has it.
    void FireEvent(std::string_view a_functionName, int a_arg);
    // These index the current clip's lists; a bad index plays nothing.
    void PlayFX(int a_index);
    void PlaySound(int a_index);

    // What each frame reads fills the first two cache lines, and what only a start reads comes last.
    Ref<MeshRenderer> mRenderer;
    Ref<MeshRenderer> shadowMRenderer; // Shows the same frames as a shadow.

private:
    void ShowFrame();
    void FireEventsBetween(float a_from, float a_to);

    // Both point into the controller, and are set or null together.
    const MeshAnimatorData* m_currentData = nullptr;
    const MeshAnimationClip* m_currentClip = nullptr;
    EMeshAnimatorState m_currentState = EMeshAnimatorState::None;
    float m_currentAnimTime = 0;
    float m_animSpeed = 1;
    bool m_allowEvents = true;
    std::vector<Ref<Node>> m_cachedTransforms; // The anchors, by id.
    std::shared_ptr<const MeshAnimatorController> m_meshAnimatorController;

public:
    std::string meshAnimatorControllerPath;
    ESortingLayer sortingLayerName = ESortingLayer::Entity;
};

} // namespace cb
