/*
 * Keeps the match camera's areas, zoom and limits, and writes the resulting position to its node
 * each frame. Update settles the zoom before the movement, because a new size changes m_bounds, to
 * which Move clamps. m_precisePosition is the middle of the free view; the node stands at that
 * point plus m_centerOffset and the shake. Nothing is updated until there is a current area, so
 * one has to be set first.
 */
#include "match/world/camera/CameraManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/input/InputManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "match/world/camera/CinematicAnimator.h"

namespace cb {

namespace {

constexpr float kZoomRate = 5; // The share of its gap that the size closes in a second.
constexpr float kSmallestSize = 0.01f;

Ref<CameraManager> instance;

// The half-heights at which a view spans the rectangle's width, and its height.
Vec2 SpanningSizes(Vec2 a_p1, Vec2 a_p2, float a_screenRatio)
{
    const Vec2 size = glm::abs(a_p2 - a_p1);
    // A rectangle of 40 by 10 at ratio 2 gives 10 for its width and 5 for its height. Two points
    // that all but coincide give 1, so a zoom factor multiplied by the result keeps its value
    // instead of dropping to zero.
    return glm::length(size) < 1e-5f ? Vec2(1) : Vec2(size.x / a_screenRatio, size.y) / 2.0f;
}

} // namespace

void CameraManager::Describe(Type<CameraManager>& a_type)
{
    a_type.Field("mainCamera", &CameraManager::mainCamera);
    a_type.Field("stratMapCamera", &CameraManager::stratMapCamera);
    a_type.Field("inertia", &CameraManager::inertia);
    a_type.Field("moveBorderSize", &CameraManager::moveBorderSize);
    a_type.Field("allowCameraSnap", &CameraManager::allowCameraSnap);
}

CameraManager* CameraManager::Instance()
{
    return instance;
}

void CameraManager::OnCreate()
{
    instance = this;
    m_precisePosition = GetNode().Position();

    InputManager& input = *Core::Instance().inputManager;
    input.OnBeginDragAction.Connect(*this, &CameraManager::OnBeginDrag);
    input.OnDragAction.Connect(*this, &CameraManager::OnDrag);
    input.OnEndDragAction.Connect(*this, &CameraManager::OnEndDrag);
    input.OnPointerDoubleClickAction.Connect(*this, &CameraManager::OnDoubleClick);
    // The mode is SimpleDrag already; the call is for its effects, which are to allow pinching, to
    // follow finger 0 and to turn inertia on.
    ChangeDragMode(EDragMode::SimpleDrag);
}

void CameraManager::Update()
{
    if (!m_curCameraArea)
        return;
    if (m_allowInput) {
        ApplyZoom(false);
        UpdateCameraMovement();
    }
    // Runs even while input is off, so that a position or a shake set elsewhere still reaches the
    // node.
    Place();
    // Shake and snapping are left out, so markers placed by FindBorderPoint do not tremble with
    // them.
    m_screenBound = FreeView(m_precisePosition + m_centerOffset);
}

void CameraManager::Place()
{
    const Vec2 position = m_precisePosition + m_centerOffset + m_shakeOffset;
    GetNode().SetPosition(allowCameraSnap ? SnapPixelPos(position) : position);
}

Vec2 CameraManager::SnapPixelPos(Vec2 a_position) const
{
    const Vec2 pixel = 2 * mainCamera->size * Vec2(AdjustedRatio(), 1) / Vec2(Screen::Size());
    // At size 10 on a screen 1000 pixels high, a pixel is 0.02 units high, and a y of 0.127
    // becomes 0.12. A screen size of zero makes the result NaN, and then the position is returned
    // unsnapped.
    const Vec2 snapped = glm::roundEven(a_position / pixel) * pixel;
    return IsFinite(snapped) ? snapped : a_position;
}

void CameraManager::SetCameraAreas(const std::vector<stc_MatchData::CameraArea>& a_areas)
{
    m_cameraAreas.clear();
    // The default centre ends up in m_precisePosition, where a NaN would persist, since later
    // moves add to it.
    const auto finiteOrZero = [](Vec2 a_point) { return IsFinite(a_point) ? a_point : Vec2(0); };
    for (uint8_t id = 0; const stc_MatchData::CameraArea& source : a_areas) {
        CameraArea& area = AddCameraArea(id++);
        area.position = finiteOrZero(source.position);
        area.size = Vec2(source.width, source.height);
        area.zoomLevels = source.zoomLevels;
        area.defaultZoomIndex = source.defaultZoomIndex;
        area.defaultCameraCenter = finiteOrZero(source.defaultCameraCenter);
        area.cameraMode = source.cameraMode;
        area.horizontalRestriction = source.horizontalRestriction;
        area.verticalRestriction = source.verticalRestriction;
        area.zoomRestriction = source.zoomRestriction;
    }
    // The links need a second pass, as an area may name a neighbour that comes later in the list.
    // An id without an area gives null, which JumpCameraArea takes as no way out on that side.
    for (uint8_t id = 0; const stc_MatchData::CameraArea& source : a_areas) {
        CameraArea& area = m_cameraAreas.at(id++);
        area.leftArea = GetCameraArea(source.leftCameraArea);
        area.rightArea = GetCameraArea(source.rightCameraArea);
        area.topArea = GetCameraArea(source.topCameraArea);
        area.downArea = GetCameraArea(source.bottomCameraArea);
    }
    SetCurrentCameraArea(0);
}

CameraArea& CameraManager::AddCameraArea(uint8_t a_id)
{
    // An id already in use returns its existing area, with its values kept.
    return m_cameraAreas[a_id];
}

CameraArea* CameraManager::GetCameraArea(uint8_t a_id)
{
    const auto found = m_cameraAreas.find(a_id);
    return found == m_cameraAreas.end() ? nullptr : &found->second;
}

void CameraManager::SetCurrentCameraArea(uint8_t a_id)
{
    if (CameraArea* area = GetCameraArea(a_id))
        SetCurrentCameraArea(*area);
}

void CameraManager::SetCurrentCameraArea(CameraArea& a_area)
{
    // With no area before this one, zoom and position jump to their defaults. Otherwise the zoom
    // eases over the next updates and the position is left to the caller.
    const bool isFirst = !std::exchange(m_curCameraArea, &a_area);
    zoomSizes = a_area.zoomLevels;
    // SetZoomLevel and ApplyZoom need at least one level: the clamp's upper limit would otherwise
    // be -1.
    if (zoomSizes.empty()) {
        Logger::LogError("Zoomlevels array is empty !!", "CameraManager");
        zoomSizes = {10, 15, 20, 25};
    }
    allowCameraDragX = !a_area.horizontalRestriction;
    allowCameraDragY = !a_area.verticalRestriction;
    allowCameraZoom = !a_area.zoomRestriction;
    cameraMode = a_area.cameraMode;

    GoToDefaultCameraZoomLevel(isFirst);
    // Between areas the line above only picks a level, so the bounds are still those of the old
    // area until this call.
    UpdateCameraBound();
    if (isFirst)
        GoToDefaultCameraAreaCenter(true);
}

void CameraManager::GoToDefaultCameraAreaCenter(bool a_brutalJump)
{
    if (!m_curCameraArea)
        return;
    m_precisePosition = m_curCameraArea->position + m_curCameraArea->defaultCameraCenter;
    if (a_brutalJump)
        Place();
}

void CameraManager::GoToDefaultCameraZoomLevel(bool a_brutalJump)
{
    if (!m_curCameraArea)
        return;
    SetZoomLevel(m_curCameraArea->defaultZoomIndex);
    if (a_brutalJump)
        ApplyZoom(true);
}

void CameraManager::SetZoomLevel(int a_level)
{
    // With four levels, anything above 3 becomes 3, which OnDoubleClick uses to reach the
    // farthest.
    m_zoomLevel = std::clamp(a_level, 0, static_cast<int>(zoomSizes.size()) - 1);
}

void CameraManager::ForceZoomLevel(int a_level)
{
    const int count = static_cast<int>(zoomSizes.size());
    // With four levels, 4 or more gives 0 and any negative number gives 3; it does not count on
    // from the other end.
    m_zoomLevel = a_level >= count ? 0 : a_level < 0 ? count - 1 : a_level;
    SetCameraOrthographicSize(zoomSizes.at(m_zoomLevel), cameraMode, true);
}

void CameraManager::ForceAnimationPositionAndRotation()
{
    // The size goes first, because it changes the m_centerOffset that Place adds.
    ForceZoomLevel(m_zoomLevel);
    Place();
}

void CameraManager::ApplyZoom(bool a_forceZoom)
{
    if (m_displayMapStrat)
        SetCameraOrthographicSize(1, ECameraMode::EnvelopeArea, a_forceZoom);
    else
        SetCameraOrthographicSize(zoomSizes.at(m_zoomLevel), cameraMode, a_forceZoom);
}

float CameraManager::GetZoomToFitInArea(Vec2 a_p1, Vec2 a_p2, float a_screenRatio)
{
    const Vec2 sizes = SpanningSizes(a_p1, a_p2, a_screenRatio);
    return std::min(sizes.x, sizes.y);
}

float CameraManager::GetZoomToEnvelopeArea(Vec2 a_p1, Vec2 a_p2, float a_screenRatio)
{
    const Vec2 sizes = SpanningSizes(a_p1, a_p2, a_screenRatio);
    return std::max(sizes.x, sizes.y);
}

void CameraManager::SetCameraOrthographicSize(float a_size, ECameraMode a_mode, bool a_forceZoom)
{
    // A NaN also becomes 0.01, since std::max returns its first argument when the comparison
    // fails.
    float size = std::max(kSmallestSize, a_size);
    // For the two area modes a_size is a factor on the framed rectangle, which during a cinematic
    // is the animator's. For ManualWidth it is a half-width: 20 at ratio 2 gives a size of 10.
    // Otherwise it is the half-height itself.
    if (m_curCameraArea) {
        const bool isFramed = m_playingAnim && m_cinematicAnimator;
        const Rect frame =
            isFramed ? Rect{m_cinematicAnimator->p1, m_cinematicAnimator->p2} : m_curCameraArea->Bounds();
        if (a_mode == ECameraMode::EnvelopeArea)
            size *= GetZoomToEnvelopeArea(frame.min, frame.max, AdjustedRatio());
        else if (a_mode == ECameraMode::FitInArea)
            size *= GetZoomToFitInArea(frame.min, frame.max, AdjustedRatio());
        else if (a_mode == ECameraMode::ManualWidth)
            size /= AdjustedRatio();
    }
    // At 60 frames a second this closes about 8% of the gap each frame. The clamp stops a frame
    // longer than 0.2 seconds from overshooting.
    if (!a_forceZoom)
        size = Lerp(mainCamera->size, size, Clamp01(Time::Delta() * kZoomRate));
    if (std::isfinite(size))
        mainCamera->size = stratMapCamera->size = size;
    UpdateCameraBound();
}

void CameraManager::SetCameraBoundOffset(float a_left, float a_right, float a_top, float a_bottom,
                                         bool a_replaceHigherOffset)
{
    const Rect kept = a_replaceHigherOffset ? Rect{} : m_boundOffsets;
    // Unless higher offsets are to be replaced, each side keeps the larger value: a left of 0.1
    // after 0.2 stays 0.2. The bounds follow at the next UpdateCameraBound.
    m_boundOffsets = {glm::max(kept.min, {a_left, a_bottom}), glm::max(kept.max, {a_right, a_top})};
}

// The proportions of the free view.
float CameraManager::AdjustedRatio() const
{
    // A left offset of 0.4 alone leaves 0.8 of the width, so an aspect of 2 becomes 1.6. The floor
    // of 0.01 keeps the division valid when the HUD covers everything.
    const Vec2 free = glm::max(1.0f - (m_boundOffsets.min + m_boundOffsets.max) / 2.0f, 0.01f);
    return Screen::Aspect() * free.x / free.y;
}

// The free view of a camera at a_center.
Rect CameraManager::FreeView(Vec2 a_center) const
{
    const Vec2 half = mainCamera->size * Vec2(Screen::Aspect(), 1);
    return {a_center - half * (1.0f - m_boundOffsets.min), a_center + half * (1.0f - m_boundOffsets.max)};
}

void CameraManager::UpdateCameraBound()
{
    if (!m_curCameraArea)
        return;
    const Rect view = FreeView(Vec2(0));
    const Rect area = m_curCameraArea->Bounds();
    // At size 10, aspect 2 and a left offset of 0.4, the free view runs from -12 to 20 around the
    // camera. Its middle is at 4, so the camera must stand 4 to the left of m_precisePosition.
    m_centerOffset = -view.Center();
    // An area 100 wide and a view 32 wide leave 68 for the position to move in. A view wider than
    // the area leaves zero, which pins the position to the area's centre.
    m_bounds = Rect::FromCenter(area.Center(), glm::max(area.Size() - view.Size(), 0.0f));
}

std::optional<Vec2> CameraManager::FindBorderPoint(Vec2 a_point, const Rect& a_extent) const
{
    const Rect& view = m_screenBound;
    if (view.IsEmpty() || (glm::all(glm::greaterThan(a_point, view.min)) && glm::all(glm::lessThan(a_point, view.max))))
        return std::nullopt;

    const Vec2 way = a_point - view.Center();
    // Finds the side through which the line to the point leaves the view, comparing by products to
    // avoid dividing. In a view of 20 by 10 around the origin, the point (30, 6) gives 300 against
    // 120, so x decides and the result is (10, 2). The divisor below is not zero, because the
    // point lies at or beyond the border on this axis.
    const int axis = std::abs(way.x) * view.Height() < std::abs(way.y) * view.Width() ? 1 : 0;
    const Vec2 border = way[axis] > 0 ? view.max - a_extent.max : view.min - a_extent.min;
    return view.Center() + way * ((border - view.Center())[axis] / way[axis]);
}

void CameraManager::DisplayStratMap(bool a_value)
{
    m_displayMapStrat = a_value;
    // The wider view shrinks the bounds, and Move then pulls the position towards the area's
    // centre. The target remembers the old place for JumpToTarget on closing, unless a drag has
    // cleared it.
    if (a_value)
        SetTarget(m_precisePosition);
    ApplyZoom(false);
    mainCamera->SetEnabled(!a_value);
    stratMapCamera->SetEnabled(a_value);
    if (!a_value)
        JumpToTarget();
}

} // namespace cb
