// What the next wave of enemies is made of, and the time until it comes.
#pragma once

#include "core/containers/Pool.h"
#include "match/hud/widgets/HUDWidget.h"
#include "match/hud/widgets/ServerTimer.h"
#include "playerdata/records/CardRecords.h"

namespace cb {

class Image;
class Sprite;

class Item_WaveHudWidget : public Component {
public:
    static void Describe(Type<Item_WaveHudWidget>& a_type);

    void SetInfo(std::shared_ptr<const Sprite> a_portrait, int a_count);

    Ref<AnchoredRect> rTrsf;
    Ref<Image> portrait;
    Ref<Text> count;
};

class WaveHudWidget : public HUDWidget {
public:
    static void Describe(Type<WaveHudWidget>& a_type);

    EHudWidgetType WidgetType() const override { return EHudWidgetType::NextWave; }
    // Only hides: the widget shows once it has a wave to count down to.
    void Display(bool a_display) override;

    void SetWaveItemCount(int a_count);
    void SetWaveItem(int a_index, EArchetype a_archetype, int a_count);
    // The server time, in ms, at which the wave comes.
    void StartTimer(int64_t a_zeroTime);
    void StopTimer();

    Ref<Item_WaveHudWidget> templateItem;
    Ref<AnchoredRect> itemContainer;
    Ref<Node> timerObj;
    Ref<Text> timerText;
    float itemWidth = 0;

private:
    void FixedUpdate() override { m_timer.Tick(*timerText); }

    Pool<Item_WaveHudWidget> m_displayedItems;
    ServerTimer m_timer;
};

} // namespace cb
