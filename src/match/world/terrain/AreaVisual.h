// One shape of an action area: its fill, its outline, and the polygon for point tests.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class LineRenderer;
class PolygonCollider;
class PolygonRenderer;

class AreaVisual : public Component {
public:
    static void Describe(Type<AreaVisual>& a_type);

    // From the points of the outline.
    void CreateShape();
    void SetColor(Color a_color);
    // Fades; during a flash it only decides what follows.
    void Display(bool a_displayed);
    bool IsDisplayed() const { return m_displayed; }
    // Flashes.
    void Animate();
    // Hides it at once, a flash included.
    void StopDoColor();

    Ref<LineRenderer> line;
    Ref<PolygonCollider> col2D;
    Ref<PolygonRenderer> sRenderer;
    Ref<PolygonRenderer> sRenderer_stratmap;
    Rect boundingBox; // In the node's space.

private:
    void OnAnimationEnd();
    void EnableFills(bool a_enabled);

    bool m_displayed = false;
    bool m_animated = false;
    Color m_color = kWhite;
};

} // namespace cb
