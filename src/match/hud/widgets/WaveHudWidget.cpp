/*
 * Lays out the next wave as a row of items, with a countdown. SetWaveItemCount has to come before
 * SetWaveItem, because it sizes the pool that the indexes refer to. StartTimer brings the widget
 * on screen.
 */
#include "match/hud/widgets/WaveHudWidget.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/cards/CardManager.h"

namespace cb {

void Item_WaveHudWidget::Describe(Type<Item_WaveHudWidget>& a_type)
{
    a_type.Field("rTrsf", &Item_WaveHudWidget::rTrsf);
    a_type.Field("portrait", &Item_WaveHudWidget::portrait);
    a_type.Field("count", &Item_WaveHudWidget::count);
}

void Item_WaveHudWidget::SetInfo(std::shared_ptr<const Sprite> a_portrait, int a_count)
{
    portrait->sprite = std::move(a_portrait);
    count->SetText(std::to_string(a_count));
}

void WaveHudWidget::Describe(Type<WaveHudWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Field("templateItem", &WaveHudWidget::templateItem);
    a_type.Field("itemContainer", &WaveHudWidget::itemContainer);
    a_type.Field("timerObj", &WaveHudWidget::timerObj);
    a_type.Field("timerText", &WaveHudWidget::timerText);
    a_type.Field("itemWidth", &WaveHudWidget::itemWidth);
}

void WaveHudWidget::Display(bool a_display)
{
    // Set here because the base Display is not called. It can be true while the widget is still
    // hidden, until StartTimer shows it.
    widgetActive = a_display;
    if (!a_display)
        SetActive(false);
}

void WaveHudWidget::SetWaveItemCount(int a_count)
{
    if (m_displayedItems.Count() == 0)
        m_displayedItems = {templateItem, &itemContainer->GetNode()};
    m_displayedItems.SetPoolSize(a_count, false);
    // Places the items side by side: with an itemWidth of 50, three items stand at 0, 50 and 100,
    // and the container becomes 150 wide.
    float left = 0;
    for (const Ref<Item_WaveHudWidget>& item : m_displayedItems) {
        item->rTrsf->SetWidth(itemWidth);
        item->rTrsf->SetX(left);
        item->SetActive(true);
        left += itemWidth;
    }
    itemContainer->SetWidth(left);
}

void WaveHudWidget::SetWaveItem(int a_index, EArchetype a_archetype, int a_count)
{
    // A bad index is logged and dropped, and the items keep what they show.
    if (a_index < 0 || a_index >= m_displayedItems.Count())
        Logger::LogError("Wave info out of bound !!", "WaveHudWidget");
    else
        m_displayedItems[a_index]->SetInfo(Core::Instance().cardManager->GetCardIconFromType(a_archetype), a_count);
}

void WaveHudWidget::StartTimer(int64_t a_zeroTime)
{
    // isCounting is left at its default of false, which makes this a countdown.
    m_timer = {.isPlaying = true, .zeroTime = a_zeroTime};
    timerObj->SetActive(true);
    SetActive(true);
}

void WaveHudWidget::StopTimer()
{
    m_timer.isPlaying = false;
    // Only the countdown disappears; the items stay as they are.
    timerObj->SetActive(false);
}

} // namespace cb
