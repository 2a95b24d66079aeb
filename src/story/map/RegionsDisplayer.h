// The story map's view: it moves the camera along the strip of regions, and the player's portrait from step to step.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace cb {

class AvatarPortraitItem;
class Camera;
class RegionObject;
class RegionStrip;
class StepObject;
class StoryStep;

class RegionsDisplayer : public Component {
public:
    static void Describe(Type<RegionsDisplayer>& a_type);
    // Null outside the start mode.
    static RegionsDisplayer* Find();

    // Waits for the player's progression, then loads the regions around the current step.
    Task UpdateCurrentRegionID();
    // Catches up with the current step, if that has changed.
    void FollowProgression();
    void SnapToLastStep();
    // Nothing is drawn while another screen covers the map.
    void SetCovered(bool a_isCovered);

    // Moves the map to the right by that much. Once the drag is over, it goes on and slows down.
    void Scroll(float a_value, bool a_isDragged, bool a_pixelMode);
    void ResetScrollInertia();

    // Each is null for a step whose region is not loaded.
    StepObject* GetCurrentStep() const { return GetStepObjectRegionLoaded(m_currentStep); }
    StepObject* GetStepObjectRegionLoaded(const StoryStep* a_step) const;

    // Each time the regions that were asked for have all come.
    Signal<> onRegionsInitialized;

    Ref<Camera> cam;
    Ref<RegionStrip> strip;
    Ref<AvatarPortraitItem> playerPortraitItem;
    float inertiaDamping = 0.9f;   // a frame
    float camMoveXDuration = 0.5f; // seconds

private:
    void OnCreate() override;
    void Update() override;

    void CentreOnRegion(int a_regionId);
    void OnLoadingEnded();
    // False when it has to wait for more regions.
    bool InitCam();
    void MoveCamera(float a_x);
    float CameraX() const;
    // Whether the last step played leads straight to the current one.
    bool HasLerp(const StoryStep& a_lastPlayed) const;
    bool SlideFrom(const StoryStep* a_lastPlayed);
    Task DoMoveCamera(float a_from, float a_to);
    Task WaitAndSnap();

    void RefreshPortraitPosition();
    void PlacePortrait();
    void RescuePortrait(RegionObject& a_unloaded);
    void Self_AvatarUpdate();

    StoryStep* m_currentStep = nullptr;
    TaskHandle m_cameraMove;
    float m_lastScrollValue = 0;
    bool m_useInertia = false;
    bool m_initCam = false;
};

} // namespace cb
