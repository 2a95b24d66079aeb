/*
 * Draws one shape by fading its fill's alpha and switching both fills on and off. The outline is
 * the source: CreateShape copies its points and hands it the colour, so line->points and SetColor
 * come first. Display and Animate start tweens that end in OnAnimationEnd, where m_animated tells
 * a finished flash from a finished fade.
 */
#include "match/world/terrain/AreaVisual.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFlashSeconds = 0.35f;
constexpr int kFlashPasses = 10;

} // namespace

void AreaVisual::Describe(Type<AreaVisual>& a_type)
{
    a_type.Field("line", &AreaVisual::line);
    a_type.Field("col2D", &AreaVisual::col2D);
    a_type.Field("sRenderer", &AreaVisual::sRenderer);
    a_type.Field("sRenderer_stratmap", &AreaVisual::sRenderer_stratmap);
}

void AreaVisual::CreateShape()
{
    col2D->points = sRenderer->points = sRenderer_stratmap->points = line->points;
    line->SetColor(m_color);
    sRenderer->sortingLayer = ESortingLayer::AreaVisual;
}

void AreaVisual::SetColor(Color a_color)
{
    m_color = a_color;
    // Keeps the fill's present alpha, so a new colour does not cut into a fade; the alpha passed
    // in is the level that later fades aim for.
    sRenderer->color = a_color.WithAlpha(sRenderer->color.a);
    sRenderer_stratmap->color = a_color.WithAlpha(1);
}

void AreaVisual::Display(bool a_displayed)
{
    m_displayed = a_displayed;
    if (m_animated)
        return;

    KillTweens(*sRenderer);
    if (a_displayed)
        EnableFills(true);
    TweenField(*sRenderer, "color.a", a_displayed ? m_color.a : 0, kFadeSeconds)
        .OnComplete(*this, &AreaVisual::OnAnimationEnd);
}

void AreaVisual::Animate()
{
    m_animated = true;
    EnableFills(true);
    KillTweens(*sRenderer);

    const float dimmed = m_color.a / 2;
    sRenderer->color.a = m_displayed ? m_color.a : dimmed;
    // An even number of yoyo passes ends where it began: at alpha 0.5, a displayed shape swings to
    // 0.25 and back, and finishes at 0.5.
    TweenField(*sRenderer, "color.a", m_displayed ? dimmed : m_color.a, kFlashSeconds)
        .Loops(kFlashPasses, cb::ELoop::Yoyo)
        .OnComplete(*this, &AreaVisual::OnAnimationEnd);
}

void AreaVisual::StopDoColor()
{
    m_displayed = false;
    m_animated = false;
    KillTweens(*sRenderer);
    OnAnimationEnd();
}

void AreaVisual::OnAnimationEnd()
{
    // The flag must be down before Display runs, or Display would return early and the fade would
    // not start.
    if (std::exchange(m_animated, false))
        Display(m_displayed);
    else
        EnableFills(m_displayed);
}

void AreaVisual::EnableFills(bool a_enabled)
{
    sRenderer->SetEnabled(a_enabled);
    sRenderer_stratmap->SetEnabled(a_enabled);
}

} // namespace cb
