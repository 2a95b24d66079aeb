/*
 * Hands each won amount to the animation group of its currency, and moves it from the rewards
 * waiting to be notified to those in the air. SetBurst and GetLeftToAnimateCount are static and
 * look the panel up themselves, so callers need not know whether it exists. The groups report back
 * through CheckBurstsCount when they run out of bursts. Hiding the panel clears every group.
 */
#include "screens/shared/currency/RewardAnimationPanel.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "playerdata/TempStorage.h"
#include "screens/shared/currency/CurrencyAnimationGroup.h"

namespace cb {
namespace {

constexpr int kMaxItems = 30;

} // namespace

void RewardAnimationPanel::Describe(Type<RewardAnimationPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("thuneGroup", &RewardAnimationPanel::thuneGroup);
    a_type.Field("mojoGroup", &RewardAnimationPanel::mojoGroup);
    a_type.Field("ticketsGroup", &RewardAnimationPanel::ticketsGroup);
    a_type.Field("experienceGroup", &RewardAnimationPanel::experienceGroup);
    a_type.Field("starGroup", &RewardAnimationPanel::starGroup);
}

RewardAnimationPanel* RewardAnimationPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<RewardAnimationPanel>("RewardAnimationPanel");
}

void RewardAnimationPanel::SetBurst(EGainType a_type, EGainOrigin a_origin, AnchoredRect* a_from, AnchoredRect* a_to,
                                    int a_count, float a_randomRange, Callback<> a_endingCallback)
{
    // Nothing is sent for zero or less, and the callback does not run.
    if (a_count <= 0)
        return;
    const Core& core = Core::Instance();
    RewardAnimationPanel* panel = Find();
    if (CurrencyAnimationGroup* group = panel ? panel->GroupOf(a_type) : nullptr) {
        core.uiManager->DisplayPanel(panel);
        // Division rounded up, which keeps a burst within kMaxItems items. An amount of 30 gives a
        // factor of 1, 31 gives 2, and 100 gives 4 and thus 25 items.
        const int factor = (a_count - 1) / kMaxItems + 1;
        group->SetBurst({a_from, a_to, a_count, factor, a_randomRange, std::move(a_endingCallback)});
    }
    // Comes after the burst is queued, so that the amount is not briefly missing from both
    // tallies, which would let a counter show it too early. It also runs when there is no panel or
    // group, and the amount then shows without flying.
    core.tempStorage->RemoveRewardToNotify(a_type, a_origin, a_count);
}

int RewardAnimationPanel::GetLeftToAnimateCount(EGainType a_type)
{
    const RewardAnimationPanel* panel = Find();
    const CurrencyAnimationGroup* group = panel && a_type != EGainType::Star ? panel->GroupOf(a_type) : nullptr;
    return group ? group->leftToAnimateCount : 0;
}

void RewardAnimationPanel::OnHide()
{
    // The groups are cleared after the base class has done its own hiding.
    UIPanel::OnHide();
    // Nothing flies on a hidden panel, and the counters must not stay short of what was in the air.
    for (CurrencyAnimationGroup* group : {thuneGroup, mojoGroup, ticketsGroup, experienceGroup, starGroup})
        group->Clear();
}

void RewardAnimationPanel::CheckBurstsCount()
{
    // Waiting stars do not hold the callback back. Items may still be in the air when it runs, as
    // a group reports once its bursts are sent, not once they have landed.
    for (const CurrencyAnimationGroup* group : {thuneGroup, mojoGroup, ticketsGroup, experienceGroup})
        if (group->BurstsCount() > 0)
            return;
    allBurstsFinishedCallback.CallOnce();
}

// Null for a type that has no group, which both static callers check for.
CurrencyAnimationGroup* RewardAnimationPanel::GroupOf(EGainType a_type) const
{
    switch (a_type) {
    case EGainType::Thune:
        return thuneGroup;
    case EGainType::Mojo:
        return mojoGroup;
    case EGainType::Ticket:
        return ticketsGroup;
    case EGainType::Experience:
        return experienceGroup;
    case EGainType::Star:
        return starGroup;
    default:
        return nullptr;
    }
}

} // namespace cb
