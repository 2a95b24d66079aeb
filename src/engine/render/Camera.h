// An orthographic view of the world that fills the screen, centred on its node.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace cb {

class Camera : public Component {
public:
    static void Describe(Type<Camera>& a_type);

    // The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> Enabled();

    // The enabled camera of the greatest depth that shows a layer of nodes, or null.
    static Camera* Showing(int a_layer = 0);

    ~Camera() override;

    bool Shows(int a_layer) const { return (layerMask >> (a_layer & 31) & 1) != 0; }
    float Aspect() const;

    // From the world to screen pixels. Like what follows, it also holds while the camera is disabled.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 a_point) const { return View().Point(a_point); }
    Vec2 ScreenToWorld(Vec2 a_pixel) const { return View().Inverse().Point(a_pixel); }
    Rect VisibleRect() const;

    float size = 5;   // half of the height that it sees
    float aspect = 0; // 0 follows the screen
    int depth = 0;    // cameras are drawn from the least depth to the greatest
    uint32_t layerMask = ~0u;
    Color background = kClear;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cb
