/*
 * Keeps the enabled cameras in a list shared by the whole program and works out the transform from
 * world to screen pixels. The view is computed at each call from the node, the camera's size and
 * the current screen.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

std::vector<Camera*> enabled;

void ReadLayers(Camera& a_camera, const Value& a_source, ReadContext&)
{
    // The list replaces the default mask: layers 0 and 2 give 5.
    a_camera.layerMask = 0;
    for (const Value& layer : a_source.AsArray()) {
        if (layer.As<unsigned>() > 31)
            throw DataError("a layer is a number from 0 to 31");
        a_camera.layerMask |= 1u << layer.As<unsigned>();
    }
}

} // namespace

void Camera::Describe(Type<Camera>& a_type)
{
    a_type.Field("size", &Camera::size);
    a_type.Field("aspect", &Camera::aspect);
    a_type.Field("depth", &Camera::depth);
    a_type.Field("layerMask", &Camera::layerMask);
    a_type.Shorthand("layers", ReadLayers);
    a_type.Field("background", &Camera::background);
}

std::span<Camera* const> Camera::Enabled()
{
    return enabled;
}

Camera* Camera::Showing(int a_layer)
{
    Camera* best = nullptr;
    for (Camera* camera : enabled) {
        // At equal depth the camera enabled later wins.
        if (camera->Shows(a_layer) && (!best || camera->depth >= best->depth))
            best = camera;
    }
    return best;
}

Camera::~Camera()
{
    // Leaves no dangling pointer if the camera is destroyed while enabled.
    std::erase(enabled, this);
}

float Camera::Aspect() const
{
    return aspect > 0 ? aspect : Screen::Aspect();
}

Affine Camera::View() const
{
    const Vec2 halfScreen = Vec2(Screen::Size()) / 2.0f;
    // The lower limit avoids a division by zero in View.
    const Vec2 halfWorld = Vec2(Aspect(), 1) * std::max(size, 1e-4f);
    const Affine eye = Affine::From(GetNode().WorldPosition(), GetNode().WorldRotation(), Vec2(1));
    // Applied from the right: into the camera's space, then to pixels. A height of 1000 with size
    // 5 gives 100 pixels per unit.
    return Affine::From(halfScreen, 0, halfScreen / halfWorld) * eye.Inverse();
}

Rect Camera::VisibleRect() const
{
    return View().Inverse().Bounds({Vec2(0), Vec2(Screen::Size())});
}

void Camera::OnEnable()
{
    enabled.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(enabled, this);
}

} // namespace cb
