/*
 * Works through queued bursts one at a time, sending one item per fixed step until the current
 * burst is spent, then running its callback and taking the next. SetBurst adds the whole amount to
 * leftToAnimateCount up front, and Deliver takes it off again piece by piece as items land. The
 * component is enabled while there is work and disables itself when the queue runs dry. Landed
 * items go into a pool, from which TakeItem serves before it makes new ones.
 */
#include "screens/shared/currency/CurrencyAnimationGroup.h"

#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "screens/shared/currency/CurrencyAnimation.h"
#include "screens/shared/currency/RewardAnimationPanel.h"

namespace cb {

void CurrencyAnimationGroup::Describe(Type<CurrencyAnimationGroup>& a_type)
{
    a_type.Field("itemTemplate", &CurrencyAnimationGroup::itemTemplate);
    a_type.Field("canvasRtrsf", &CurrencyAnimationGroup::canvasRtrsf);
    a_type.Field("eventToCall", &CurrencyAnimationGroup::eventToCall);
}

void CurrencyAnimationGroup::SetBurst(Burst a_burst)
{
    // The factor must be at least 1. With a count of 31 and a factor of 2, 30 is kept and leaves
    // as 15 items.
    a_burst.count -= a_burst.count % a_burst.factor;
    leftToAnimateCount = SaturatingAdd(leftToAnimateCount, a_burst.count);
    m_bursts.push_back(std::move(a_burst));
    SetEnabled(true);
}

void CurrencyAnimationGroup::Recycle(CurrencyAnimation& a_item)
{
    m_unused.emplace_back(&a_item);
    Deliver(a_item.value);
}

void CurrencyAnimationGroup::Clear()
{
    // The endingCallback of a dropped burst is not run.
    m_bursts.clear();
    m_currentBurst.reset();
    for (CurrencyAnimation* item : GetNode().GetAllInChildren<CurrencyAnimation>()) {
        // Inactive items are skipped because they are in the pool already, and a second entry
        // would hand one item out twice.
        if (item->GetNode().IsActive()) {
            item->SetActive(false);
            m_unused.emplace_back(item);
        }
    }
    if (leftToAnimateCount != 0)
        Deliver(leftToAnimateCount);
}

void CurrencyAnimationGroup::FixedUpdate()
{
    if (m_currentBurst && m_currentBurst->count > 0) {
        SendItem(*m_currentBurst);
        return;
    }
    // The current burst is emptied before its callback runs, so the callback can queue or clear
    // bursts without meeting the spent one.
    if (m_currentBurst)
        std::exchange(m_currentBurst, {})->endingCallback();

    if (!m_bursts.empty()) {
        m_currentBurst = std::move(m_bursts.back());
        m_bursts.pop_back();
        return;
    }
    // Disabled first: what the end of the bursts sets off may be another burst.
    SetEnabled(false);
    if (RewardAnimationPanel* panel = RewardAnimationPanel::Find())
        panel->CheckBurstsCount();
}

void CurrencyAnimationGroup::SendItem(Burst& a_burst)
{
    a_burst.count -= a_burst.factor;
    // With either end gone there is nothing to fly between, so the amount counts as landed at once
    // and the total still comes down to zero.
    if (!a_burst.fromRtrsf || !a_burst.toRtrsf) {
        Deliver(a_burst.factor);
        return;
    }
    const Vec2 start = a_burst.fromRtrsf->ScreenRect().Center();
    // The square root of an even draw spreads points evenly over a disc instead of crowding them
    // at its centre.
    const float reach = std::sqrt(Random::Range(0, 1)) * a_burst.randomRange * canvasRtrsf->GetNode().WorldScale().x;
    CurrencyAnimation& item = TakeItem();
    item.SetData(a_burst.factor);
    item.StartAnim(start, start + Direction(Random::Range(0, 360)) * reach, a_burst.toRtrsf->ScreenRect().Center());
}

CurrencyAnimation& CurrencyAnimationGroup::TakeItem()
{
    if (m_unused.empty())
        return Instantiate(*itemTemplate, &GetNode());
    CurrencyAnimation& item = *m_unused.back();
    m_unused.pop_back();
    return item;
}

void CurrencyAnimationGroup::Deliver(int a_amount)
{
    // Lowered before the event, so that a listener reading the count already finds this amount
    // landed.
    leftToAnimateCount -= a_amount;
    if (!eventToCall.empty())
        Announce::Event(eventToCall);
}

} // namespace cb
