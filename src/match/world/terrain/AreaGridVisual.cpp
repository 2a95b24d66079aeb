/*
 * Sizes a grid picture to an area, and fades it in or out. OnCreate() has to run first, as it
 * fetches the renderer and the colour whose alpha a fade-in returns to. m_displayed holds the
 * wanted state, which OnAnimationEnd() applies to the renderer.
 */
#include "match/world/terrain/AreaGridVisual.h"

#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace cb {

void AreaGridVisual::OnCreate()
{
    m_renderer = GetNode().Get<SpriteRenderer>();
    m_color = m_renderer->color;
}

void AreaGridVisual::SetBorder(const stc_MatchData::BorderedArea& a_area)
{
    GetNode().SetWorldPosition(a_area.center);
    // Passes the present sorting order, so that it stays as it is.
    SetBorder(a_area.width, a_area.height, m_renderer->sortingOrder);
}

// The picture is sized rather than scaled, so that a tiled one keeps a square to the cell.
void AreaGridVisual::SetBorder(float a_width, float a_height, int a_orderInLayer)
{
    constexpr float kLongestSide = 1024;
    // Each side is held between 0 and 1024: 300 stays 300, and 2000 becomes 1024.
    m_renderer->size = Vec2(Clamp01(a_width / kLongestSide), Clamp01(a_height / kLongestSide)) * kLongestSide;
    m_renderer->sortingOrder = a_orderInLayer;
    SetActive(false);
}

void AreaGridVisual::SetActive(bool a_displayed)
{
    constexpr float kFadeSeconds = 0.5f;
    m_displayed = a_displayed;
    // Ends a fade that is still running, so that two do not drive the same alpha.
    KillTweens(*m_renderer);
    // Enabled before the fade-in so that it can be seen, whereas a fade-out leaves the disabling
    // to its end.
    if (a_displayed)
        m_renderer->SetEnabled(true);
    TweenField(*m_renderer, "color.a", a_displayed ? m_color.a : 0, kFadeSeconds)
        .OnComplete(*this, &AreaGridVisual::OnAnimationEnd);
}

void AreaGridVisual::StopDoColor()
{
    m_displayed = false;
    OnAnimationEnd();
}

void AreaGridVisual::OnAnimationEnd()
{
    m_renderer->SetEnabled(m_displayed);
}

} // namespace cb
