#include "story/map/StoryScrollTouch.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "story/map/RegionsDisplayer.h"

namespace cb {
namespace {

constexpr float kWheelSpeed = 16; // Canvas units a frame, for a notch.
constexpr double kFlingSeconds = 0.06;

} // namespace

void StoryScrollTouch::Describe(Type<StoryScrollTouch>& a_type)
{
    a_type.Field("regionDisplayer", &StoryScrollTouch::regionDisplayer);
}

void StoryScrollTouch::OnBeginDrag(const PointerEvent& a_event)
{
    if (m_curPointerId)
        return;
    m_curPointerId = a_event.pointerId;
    if (MainMenuTabPanel* home = MainMenuTabPanel::Find())
        home->HideStoryAndBattleScrollView();
}

void StoryScrollTouch::OnDrag(const PointerEvent& a_event)
{
    if (m_curPointerId != a_event.pointerId || a_event.delta.x == 0)
        return;
    m_lastDelta = a_event.delta.x;
    m_lastMoveAt = Time::Seconds(ETimeBase::Real);
    regionDisplayer->Scroll(m_lastDelta, true, true);
}

void StoryScrollTouch::OnEndDrag(const PointerEvent&)
{
    // A mouse button often comes up a frame or two after the last motion, so the release's own delta says little.
    const bool isFlung = Time::Seconds(ETimeBase::Real) - m_lastMoveAt <= kFlingSeconds;
    if (std::exchange(m_curPointerId, std::nullopt))
        regionDisplayer->Scroll(isFlung ? m_lastDelta : 0, false, true);
}

void StoryScrollTouch::OnWheel(const PointerEvent& a_event)
{
    if (!m_curPointerId)
        regionDisplayer->Scroll((a_event.wheel.y - a_event.wheel.x) * kWheelSpeed * Canvas::ScreenScale(), false, true);
}

} // namespace cb
