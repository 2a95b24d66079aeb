// Shows what a reward step holds, when it cannot be claimed yet or has been already.
#pragma once

#include "playerdata/records/RewardRecords.h"
#include "story/overlay/Story_ScalingPopUp.h"

namespace cb {

class RewardTile;

class Story_RewardClaimedPopUp : public Story_ScalingPopUp {
public:
    static void Describe(Type<Story_RewardClaimedPopUp>& a_type);

    void Display(const std::vector<RewardContent>& a_rewards);

    Ref<RewardTile> itemTemplate;
};

} // namespace cb
