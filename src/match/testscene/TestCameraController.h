// A free camera for the test scene: the wheel zooms, a drag pans, and a button puts it back.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace cb {

class Camera;

class TestCameraController : public Component, public DragHandler, public WheelHandler {
public:
    static constexpr float kSmallestSize = 0.1f;

    static void Describe(Type<TestCameraController>& a_type);

    void OnScroll(const PointerEvent& a_event);
    // One screen height of travel moves the view by its whole visible height.
    void OnDrag(const PointerEvent& a_event) override;
    void OnWheel(const PointerEvent& a_event) override { OnScroll(a_event); }
    void RecenterCamera();

    Ref<Camera> cam;
    float scrollFactor = 0.5f;

protected:
    void OnStart() override;

private:
    float m_defaultCamZoom = 0;
    Vec2 m_defaultCamPosition{0};
};

} // namespace cb
