// The layer on which amounts that were won fly to the counters they feed.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/base/Callback.h"
#include "playerdata/records/RewardRecords.h"

namespace cb {

class AnchoredRect;
class CurrencyAnimationGroup;

class RewardAnimationPanel : public UIPanel {
public:
    static void Describe(Type<RewardAnimationPanel>& a_type);

    // Null outside the start mode.
    static RewardAnimationPanel* Find();

    // Takes the amount off what waits to be shown, and makes it fly. The callback runs when the last item has left.
    static void SetBurst(EGainType a_type, EGainOrigin a_origin, AnchoredRect* a_from, AnchoredRect* a_to, int a_count,
                         float a_randomRange, Callback<> a_endingCallback = {});
    // The amount in the air, which a counter must not show yet. Stars are not counted.
    static int GetLeftToAnimateCount(EGainType a_type);

    void OnHide() override;
    void CheckBurstsCount();

    Ref<CurrencyAnimationGroup> thuneGroup;
    Ref<CurrencyAnimationGroup> mojoGroup;
    Ref<CurrencyAnimationGroup> ticketsGroup;
    Ref<CurrencyAnimationGroup> experienceGroup;
    Ref<CurrencyAnimationGroup> starGroup;
    // Runs once, when a group has sent its last burst and no other has one waiting.
    Callback<> allBurstsFinishedCallback;

private:
    CurrencyAnimationGroup* GroupOf(EGainType a_type) const;
};

} // namespace cb
