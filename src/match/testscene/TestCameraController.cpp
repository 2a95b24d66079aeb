/*
 * Changes a camera's size and position in answer to pointer events. OnStart records both as the
 * view to return to, so it has to run before RecenterCamera, which would otherwise set a size of
 * 0.
 */
#include "match/testscene/TestCameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"

namespace cb {

void TestCameraController::Describe(Type<TestCameraController>& a_type)
{
    a_type.Field("cam", &TestCameraController::cam);
    a_type.Field("scrollFactor", &TestCameraController::scrollFactor);
    a_type.Action("RecenterCamera", &TestCameraController::RecenterCamera);
}

void TestCameraController::OnStart()
{
    m_defaultCamZoom = cam->size;
    m_defaultCamPosition = cam->GetNode().Position();
}

void TestCameraController::OnScroll(const PointerEvent& a_event)
{
    // A positive wheel step shrinks the view: at a factor of 0.5, one step takes size 5 to 4.5.
    cam->size = std::max(cam->size - a_event.wheel.y * scrollFactor, kSmallestSize);
}

void TestCameraController::OnDrag(const PointerEvent& a_event)
{
    const float height = static_cast<float>(std::max(Screen::Size().y, 1));
    const float span = cam->size * 2;
    Node& node = cam->GetNode();
    // Subtracted, so the scene follows the pointer: at size 5 and 1000 pixels of height, a drag of
    // 100 moves the camera by 1.
    node.SetPosition(node.Position() - a_event.delta / height * span);
}

void TestCameraController::RecenterCamera()
{
    cam->size = m_defaultCamZoom;
    cam->GetNode().SetPosition(m_defaultCamPosition);
}

} // namespace cb
