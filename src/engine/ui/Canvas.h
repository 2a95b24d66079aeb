// Draws the graphics below it, in the order of the tree, and finds the one under a pointer. A canvas inside another
// takes a turn of its own, by its sortingOrder: it keeps the outer one's space and fading, and escapes its clipping.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/AnchoredRect.h"

namespace cb {

class Camera;

enum class ECanvasSpace : uint8_t {
    Screen, // covers the screen, kHeight units high; world positions below it are screen pixels
    World,  // stands in the world, and is seen and pressed through a camera
};

class Canvas : public Drawable {
public:
    static constexpr float kHeight = 720;

    static void Describe(Type<Canvas>& a_type);

    // Screen pixels to a unit of a screen canvas.
    static float ScreenScale();
    // The outermost canvas at or above a node.
    static const Canvas* RootOf(const Node& a_node);
    // From the world that a node stands in to screen pixels.
    static Affine ViewOf(const Node& a_node);

    // Null for a screen canvas, and for a world canvas that no camera shows.
    Camera* GetCamera() const;
    // The front-most node of this canvas that catches a pointer there.
    Node* HitTest(Vec2 a_pixel) const;
    void FitScreen();

    EDrawPass Pass() const override;
    void Draw(DrawList& a_list) override;

    ECanvasSpace space = ECanvasSpace::Screen; // only the outermost canvas's counts
    bool takesPointers = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    bool m_coversScreen = false;
};

} // namespace cb
