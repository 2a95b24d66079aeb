// How the player's gestures and a target move the match camera.
#include "match/world/camera/CameraManager.h"

#include "core/Core.h"
#include "core/input/InputManager.h"
#include "core/widgets/TouchZone.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/AnchoredRect.h"
#include "match/world/entities/Entity.h"

namespace cb {

namespace {

constexpr float kBorderSpeed = 10; // Cells a second.
constexpr float kFollowRate = 5;   // The share of its distance to a target that the camera covers in a second.
constexpr float kMostInertia = 0.95f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kPushDegrees = 20; // How squarely a drag must push against an edge.

} // namespace

void CameraManager::UpdateCameraMovement()
{
    // A target is followed in SimpleDrag alone; in other modes it is kept but waits.
    const std::optional<Vec2> target = m_dragMode == EDragMode::SimpleDrag ? TargetPoint() : std::nullopt;
    if (target) {
        StopInertia();
        Move(*target - m_precisePosition, Clamp01(kFollowRate * Time::Delta()), false);
        // The drag takes over from the next frame, as this frame's move has already gone to the
        // target.
        if (m_isDragging)
            ClearTarget();
    } else if (m_dragMode == EDragMode::BorderDrag) {
        // m_dragDelta is a direction of length 1 here, so the speed is in cells a second.
        if (m_isDragging)
            Move(m_dragDelta, kBorderSpeed, true);
    } else if (m_dragMode != EDragMode::None) {
        if (m_isDragging && Input::FindTouch(m_dragFingerId)) {
            const Vec2 cursor = GetCursorPos();
            // Both points are converted with the same camera, and the old minus the new moves the
            // camera against the finger, which keeps the map under it.
            m_dragDelta =
                mainCamera->ScreenToWorld(std::exchange(m_lastPos, cursor)) - mainCamera->ScreenToWorld(cursor);
            m_dragDeltaTotal += m_dragDelta;
        }
        // Also runs after the finger lifts, which gives the glide, and with a zero delta, which
        // brings the position back inside bounds that a zoom has changed.
        Move(m_dragDelta, 1, false);
    }

    // At inertia 60 and 60 frames a second the product is 1, capped at 0.95, so the glide loses a
    // twentieth each frame. BorderDrag is exempt, because its direction must hold until OnDrag
    // changes it.
    if (m_allowInertia)
        m_dragDelta *= std::clamp(inertia * Time::Delta(), 0.0f, kMostInertia);
}

void CameraManager::Move(Vec2 a_delta, float a_speed, bool a_useDeltaTime)
{
    const Vec2 allowed(allowCameraDragX, allowCameraDragY);
    const Vec2 moved = m_precisePosition + a_delta * allowed * a_speed * (a_useDeltaTime ? Time::Delta() : 1);
    m_precisePosition = glm::clamp(moved, m_bounds.min, m_bounds.max);
    CheckCameraAreaJump();
}

void CameraManager::CheckCameraAreaJump()
{
    const auto pushes = [this](float a_degrees) {
        // The total is the camera's travel, not the finger's. Travel of (10, 2) points about 11
        // degrees up and pushes right; (10, 5), at about 27, does not. A total of zero passes for
        // any edge, which lets border drags jump, as they add nothing to it.
        return m_dragDeltaTotal == Vec2(0) || std::abs(DeltaAngle(AngleOf(m_dragDeltaTotal), a_degrees)) < kPushDegrees;
    };
    // Later tests win: with no travel, the bottom left corner gives Bottom.
    m_curPotentialJump = EDirection::None;
    if (m_precisePosition.x <= m_bounds.min.x && pushes(180))
        m_curPotentialJump = EDirection::Left;
    if (m_precisePosition.x >= m_bounds.max.x && pushes(0))
        m_curPotentialJump = EDirection::Right;
    if (m_precisePosition.y >= m_bounds.max.y && pushes(90))
        m_curPotentialJump = EDirection::Top;
    if (m_precisePosition.y <= m_bounds.min.y && pushes(-90))
        m_curPotentialJump = EDirection::Bottom;
}

void CameraManager::JumpCameraArea(EDirection a_direction)
{
    if (!m_curCameraArea)
        return;
    const CameraArea& area = *m_curCameraArea;
    // The order must match EDirection, whose value is the index.
    const std::array<CameraArea*, 5> neighbours{nullptr, area.leftArea, area.rightArea, area.topArea, area.downArea};
    if (CameraArea* next = neighbours.at(static_cast<size_t>(a_direction))) {
        // Must come before the transition, whose end point is clamped to the new area's bounds.
        SetCurrentCameraArea(*next);
        Transition(m_precisePosition, glm::clamp(m_precisePosition, m_bounds.min, m_bounds.max), kJumpSeconds);
    }
}

void CameraManager::StopInertia()
{
    // Clearing the total too makes the next push against an edge count from here.
    m_dragDelta = m_dragDeltaTotal = Vec2(0);
}

void CameraManager::SetTarget(Entity& a_entity)
{
    ClearTarget();
    m_target.Watch(&a_entity);
}

void CameraManager::SetTarget(Vec2 a_point)
{
    ClearTarget();
    // A point that is not finite leaves the camera without a target.
    if (IsFinite(a_point))
        m_targetPos = a_point;
}

void CameraManager::ClearTarget()
{
    m_target.Clear();
    m_targetPos.reset();
}

void CameraManager::JumpToTarget()
{
    m_precisePosition = TargetPoint().value_or(m_precisePosition);
}

std::optional<Vec2> CameraManager::TargetPoint() const
{
    return m_target.Get() ? m_target.Get()->WorldPosition() : m_targetPos;
}

Vec2 CameraManager::GetCursorPos() const
{
    const Touch* touch = Input::FindTouch(m_dragFingerId);
    return touch ? touch->position : Vec2(0);
}

void CameraManager::ChangeDragMode(EDragMode a_mode)
{
    m_dragMode = a_mode;
    // None leaves the finger, the pinch setting and the inertia of the previous mode in place.
    if (a_mode == EDragMode::None)
        return;

    Core::Instance().inputManager->SetAllowPinch(a_mode == EDragMode::SimpleDrag);
    // In DoubleTouchDrag finger 0 is busy with the card, so the second finger moves the map.
    m_dragFingerId = a_mode == EDragMode::DoubleTouchDrag ? 1 : 0;
    m_allowInertia = a_mode != EDragMode::BorderDrag;
    if (a_mode == EDragMode::BorderDrag) {
        m_isBorderDragInit = false;
    } else {
        StopInertia();
        // Without this the first step would be measured from where another finger last was.
        m_lastPos = GetCursorPos();
    }
}

void CameraManager::OnBeginDrag(const PointerEvent& a_pointer)
{
    if (!AllowsDrag() || !a_pointer.hit)
        return;
    if (a_pointer.pointerId == m_dragFingerId) {
        m_isDragging = true;
        m_lastPos = GetCursorPos();
    }
    // A second finger on the map while a card is dragged takes over the scrolling.
    if (Input::TouchCount() > 1 && m_dragMode == EDragMode::BorderDrag)
        ChangeDragMode(EDragMode::DoubleTouchDrag);
}

// A card scrolls the map from the strip along the zone's edges, but not on its way in through that strip.
void CameraManager::OnDrag(const PointerEvent& a_pointer)
{
    if (!AllowsDrag() || !m_isDragging || m_dragMode != EDragMode::BorderDrag)
        return;

    if (a_pointer.hit && a_pointer.hit->Get<TouchZone>()) {
        const AnchoredRect& zone = AnchoredRect::Of(*a_pointer.hit);
        const Vec2 point = zone.ScreenToLocal(a_pointer.position) - zone.LocalRect().Center();
        // In a zone 1000 wide with a strip of 100, the strip starts 400 from the centre.
        if (glm::any(glm::greaterThan(glm::abs(point), zone.Size() / 2.0f - moveBorderSize))) {
            if (m_isBorderDragInit)
                m_dragDelta = Normalized(point);
            return;
        }
        // Set once the card has been inside the strip's inner edge; from then on the strip
        // scrolls.
        m_isBorderDragInit = true;
    }
    // Away from the strip or off the zone, the held direction has to be cleared or the map would
    // scroll on.
    StopInertia();
}

void CameraManager::OnEndDrag(const PointerEvent& a_pointer)
{
    if (!AllowsDrag() || !m_isDragging || a_pointer.pointerId != m_dragFingerId)
        return;
    m_isDragging = false;

    const EDirection previous = std::exchange(m_prevPotentialJump, m_curPotentialJump);
    // A jump takes two drags in a row that end pushing against the same edge: the first arms it,
    // the second jumps. Both are then reset, so the next jump needs two again.
    if (previous != EDirection::None && previous == m_curPotentialJump) {
        m_prevPotentialJump = m_curPotentialJump = EDirection::None;
        JumpCameraArea(previous);
    }
}

void CameraManager::OnPinch(float a_value)
{
    if (!allowCameraZoom)
        return;
    // Ends the drag, so that the pinching fingers do not also move the map.
    m_isDragging = false;
    SetZoomLevel(m_zoomLevel + (a_value > 0 ? -1 : 1));
}

void CameraManager::OnDoubleClick()
{
    if (allowCameraZoom)
        SetZoomLevel(m_zoomLevel > 0 ? m_zoomLevel - 1 : std::numeric_limits<int>::max());
}

} // namespace cb
