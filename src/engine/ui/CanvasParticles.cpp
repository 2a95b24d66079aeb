/*
 * Lets a canvas draw the particle effect of the same node, by flagging the effect as drawn by the
 * canvas and passing it the paint's color.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/base/Value.h"
#include "engine/particles/ParticleEffect.h"

namespace cb {

void CanvasParticles::CheckContent() const
{
    if (!GetNode().Get<ParticleEffect>())
        throw DataError("CanvasParticles needs a ParticleEffect on its node");
}

void CanvasParticles::Draw(DrawList& a_list, const Affine&, const Paint& a_paint)
{
    // The transform is not used; only the color reaches the effect.
    if (m_effect->IsRunning())
        m_effect->DrawTinted(a_list, a_paint.color);
}

void CanvasParticles::OnCreate()
{
    Graphic::OnCreate();
    m_effect = GetNode().Get<ParticleEffect>();
    m_effect->isDrawnByCanvas = true;
}

} // namespace cb
