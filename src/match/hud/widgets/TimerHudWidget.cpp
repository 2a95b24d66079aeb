/*
 * Runs the match clock on a ServerTimer: Init sets the direction, StartTimer the instant it is
 * measured from, and PauseTimer freezes it.
 */
#include "match/hud/widgets/TimerHudWidget.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void TimerHudWidget::Describe(Type<TimerHudWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Field("timerText", &TimerHudWidget::timerText);
}

void TimerHudWidget::Init(bool a_isCounting, uint8_t a_styleId)
{
    m_timer = {.isCounting = a_isCounting};
    styleId = a_styleId;
    timerText->SetText(a_isCounting ? "00:00" : "");
}

void TimerHudWidget::StartTimer(int64_t a_zeroTime)
{
    m_timer.isPlaying = true;
    m_timer.zeroTime = a_zeroTime;
}

void TimerHudWidget::PauseTimer(int64_t a_pauseTime)
{
    m_timer.isPlaying = false;
    // Show writes even when the timer is stopped, so the text lands on the pause time, not on the
    // last tick.
    m_timer.Show(*timerText, a_pauseTime);
}

} // namespace cb
