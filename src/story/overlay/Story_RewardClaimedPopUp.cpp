#include "story/overlay/Story_RewardClaimedPopUp.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/gains/GameUtility.h"
#include "screens/shared/rewards/RewardTile.h"

namespace cb {

void Story_RewardClaimedPopUp::Describe(Type<Story_RewardClaimedPopUp>& a_type)
{
    a_type.Base<Story_ScalingPopUp>();
    a_type.Field("itemTemplate", &Story_RewardClaimedPopUp::itemTemplate);
}

void Story_RewardClaimedPopUp::Display(const std::vector<RewardContent>& a_rewards)
{
    ClearItems();
    for (const RewardContent& reward : a_rewards) {
        const EGainType type = GameUtility::ParseGainType(reward.type);
        if (type == EGainType::Experience)
            continue;
        RewardTile& tile = AddItem(*itemTemplate);
        tile.SetData(reward);
        if (type == EGainType::Card)
            tile.caption->SetText(Loc("KEY_GENERIC_NEW"));
    }
    Open();
}

} // namespace cb
