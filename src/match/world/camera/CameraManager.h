// The match camera. It keeps the part of the view that the HUD leaves free inside the current area, and is moved by
// the player, by the server and by the map's cinematics.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "gamelink/protocol/MatchDataMessage.h"
#include "match/world/camera/CameraArea.h"
#include "match/world/entities/EntityWatch.h"

#include <map>

namespace cb {

class Camera;
class CinematicAnimator;
struct PointerEvent;

enum class EDragMode { None, SimpleDrag, BorderDrag, DoubleTouchDrag };

class CameraManager : public Component {
public:
    enum class EDirection { None, Left, Right, Top, Bottom };

    static void Describe(Type<CameraManager>& a_type);
    // Null outside a match scene.
    static CameraManager* Instance();

    // Replaces the areas by those of a match description, and starts in the first.
    void SetCameraAreas(const std::vector<stc_MatchData::CameraArea>& a_areas);
    // Makes an empty area for the caller to fill.
    CameraArea& AddCameraArea(uint8_t a_id);
    void RemoveCameraArea(uint8_t a_id) { m_cameraAreas.erase(a_id); }
    CameraArea* GetCameraArea(uint8_t a_id);
    void SetCurrentCameraArea(uint8_t a_id);
    void SetCurrentCameraArea(CameraArea& a_area);
    void GoToDefaultCameraAreaCenter(bool a_brutalJump);
    void GoToDefaultCameraZoomLevel(bool a_brutalJump);
    void JumpCameraArea(EDirection a_direction);

    // Level 0 is the closest. SetZoomLevel clamps and eases; ForceZoomLevel wraps and applies at once.
    int ZoomLevel() const { return m_zoomLevel; }
    void SetZoomLevel(int a_level);
    void ForceZoomLevel(int a_level);
    // Positive when the fingers moved apart.
    void OnPinch(float a_value);
    // The half-height at which a view of that ratio just fits in, or just holds, the rectangle.
    static float GetZoomToFitInArea(Vec2 a_p1, Vec2 a_p2, float a_screenRatio);
    static float GetZoomToEnvelopeArea(Vec2 a_p1, Vec2 a_p2, float a_screenRatio);

    // Follows until the player drags, or the entity is released.
    void SetTarget(Entity& a_entity);
    void SetTarget(Vec2 a_point);
    void ClearTarget();
    void JumpToTarget();
    void Move(Vec2 a_delta, float a_speed, bool a_useDeltaTime);
    void StopInertia();
    // The input manager reports the drags of the map. A card, which takes its own, hands them on.
    void OnBeginDrag(const PointerEvent& a_pointer);
    void OnDrag(const PointerEvent& a_pointer);
    void OnEndDrag(const PointerEvent& a_pointer);
    void ChangeDragMode(EDragMode a_mode);
    EDragMode GetDragMode() const { return m_dragMode; }
    // The touch that drives the camera, in screen pixels; zero when it is not down.
    Vec2 GetCursorPos() const;

    void DisplayStratMap(bool a_value);
    bool DisplaysStratMap() const { return m_displayMapStrat; }
    // The fractions of the half-width and half-height that the HUD covers.
    void SetCameraBoundOffset(float a_left, float a_right, float a_top, float a_bottom, bool a_replaceHigherOffset);

    // Durations are seconds.
    void ShakeCamera(float a_force, float a_duration);
    void ShakeCameraFrom(float a_force, float a_duration, Vec2 a_position, float a_rangeMin, float a_rangeMax);
    void Transition(Vec2 a_from, Vec2 a_to, float a_duration);

    void SetCinematicAnimator(CinematicAnimator* a_animator);
    void PlayCinematicAnimation(uint8_t a_index, bool a_displaySkipButton);
    // Jumps to the clip's end.
    void StopCinematicAnimation();
    bool IsAnimationPlaying() const;
    void ForceAnimationPositionAndRotation();

    // The middle of the free view.
    Vec2 PrecisePosition() const { return m_precisePosition; }
    Vec2 SnapPixelPos(Vec2 a_position) const;
    // The free view in the world, as of this frame.
    const Rect& ScreenBound() const { return m_screenBound; }
    // For a point that is not strictly inside it: where a marker that covers a_extent around its pivot waits at the
    // border, in the direction of the point.
    std::optional<Vec2> FindBorderPoint(Vec2 a_point, const Rect& a_extent = {}) const;

    Signal<> OnCinematicFinishAction;
    // Whether the button that skips a cinematic is wanted.
    Signal<bool> OnSkipAvailable;

    Ref<Camera> mainCamera;
    Ref<Camera> stratMapCamera;
    float inertia = 60;
    float moveBorderSize = 100; // The strip of the touch zone in which a dragged card scrolls the map.
    bool allowCameraSnap = true;
    // The current area replaces these.
    std::vector<float> zoomSizes{10};
    ECameraMode cameraMode = ECameraMode::ManualHeight;
    bool allowCameraDragX = true;
    bool allowCameraDragY = true;
    bool allowCameraZoom = true;

private:
    void OnCreate() override;
    void Update() override;

    float AdjustedRatio() const;
    void SetCameraOrthographicSize(float a_size, ECameraMode a_mode, bool a_forceZoom);
    void ApplyZoom(bool a_forceZoom);
    void UpdateCameraBound();
    Rect FreeView(Vec2 a_center) const;
    void Place();

    void UpdateCameraMovement();
    std::optional<Vec2> TargetPoint() const;
    void CheckCameraAreaJump();
    bool AllowsDrag() const { return allowCameraDragX || allowCameraDragY; }
    void OnDoubleClick();

    Task ShakeRoutine(float a_force, float a_duration);
    Task TransitionRoutine(Vec2 a_from, Vec2 a_to, float a_duration);
    Task AnimationRoutine(uint8_t a_index);
    void AnimationUpdate();
    void AnimationEnd();

    std::map<uint8_t, CameraArea> m_cameraAreas;
    Ref<CameraArea> m_curCameraArea;
    int m_zoomLevel = 0;
    bool m_displayMapStrat = false;

    Vec2 m_precisePosition{0};
    Vec2 m_centerOffset{0};
    Vec2 m_shakeOffset{0}; // Apart from the position, so that no clamp or stop can leave any of it behind.
    Rect m_boundOffsets;   // Left and bottom, then right and top.
    Rect m_bounds;         // Where the position may go.
    Rect m_screenBound;

    EDragMode m_dragMode = EDragMode::SimpleDrag;
    int m_dragFingerId = 0;
    bool m_allowInput = true;
    bool m_allowInertia = true;
    bool m_isDragging = false;
    bool m_isBorderDragInit = false;
    Vec2 m_lastPos{0};
    Vec2 m_dragDelta{0};
    Vec2 m_dragDeltaTotal{0};
    EDirection m_prevPotentialJump = EDirection::None;
    EDirection m_curPotentialJump = EDirection::None;

    EntityWatch m_target;
    std::optional<Vec2> m_targetPos;

    Ref<CinematicAnimator> m_cinematicAnimator;
    bool m_playingAnim = false;
    TaskHandle m_shakeCameraRoutine;
    TaskHandle m_transitionCameraRoutine;
    std::optional<TaskHandle> m_animationCameraRoutine; // Kept while its cinematic may need stopping.
};

} // namespace cb
