// Draws its node's ParticleEffect as a part of the canvas: in the tree's order, faded and clipped with the rest.
#pragma once

#include "engine/ui/Graphic.h"

namespace cb {

class ParticleEffect;

class CanvasParticles : public Graphic {
public:
    CanvasParticles() { pointerTarget = false; }

    void CheckContent() const override;
    void Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint) override;

protected:
    void OnCreate() override;

private:
    Ref<ParticleEffect> m_effect;
};

} // namespace cb
