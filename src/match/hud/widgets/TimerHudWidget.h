// The match's clock.
#pragma once

#include "match/hud/widgets/HUDWidget.h"
#include "match/hud/widgets/ServerTimer.h"

namespace cb {

class TimerHudWidget : public HUDWidget {
public:
    static void Describe(Type<TimerHudWidget>& a_type);

    EHudWidgetType WidgetType() const override { return EHudWidgetType::Timer; }

    // Stops the clock. One that counts up shows zero; a countdown shows nothing until it starts.
    void Init(bool a_isCounting, uint8_t a_styleId);
    // Both take server times, in ms.
    void StartTimer(int64_t a_zeroTime);
    void PauseTimer(int64_t a_pauseTime);
    bool IsPlaying() const { return m_timer.isPlaying; }

    Ref<Text> timerText;
    uint8_t styleId = 0;

private:
    void FixedUpdate() override { m_timer.Tick(*timerText); }

    ServerTimer m_timer;
};

} // namespace cb
