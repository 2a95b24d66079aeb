/*
 * Adds the reward screens' types to the registry that the caller passes in, one call for each
 * group of related types. A type is named here as a template argument, so its header has to be
 * included above. A new described type of these screens needs both its include and a place in one
 * of the lists.
 */
#include "screens/shared/rewards/RewardTypes.h"

#include "engine/scene/Type.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/chests/RewardAnimData.h"
#include "screens/shared/chests/RewardChest.h"
#include "screens/shared/currency/CurrencyAnimation.h"
#include "screens/shared/currency/CurrencyAnimationGroup.h"
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"
#include "screens/shared/currency/CurrencyTab.h"
#include "screens/shared/currency/RewardAnimationPanel.h"
#include "screens/shared/notices/DivisionPanel.h"
#include "screens/shared/notices/LeagueDivisionData.h"
#include "screens/shared/notices/LeagueProgression.h"
#include "screens/shared/notices/PlayerLvlUpPanel.h"
#include "screens/shared/reveal/CardPieceGauge.h"
#include "screens/shared/reveal/RewardPanel.h"
#include "screens/shared/reveal/RewardPanel_ChestPool.h"
#include "screens/shared/reveal/RewardView.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardTile.h"

namespace cb {

void RegisterRewardTypes(TypeRegistry& a_types)
{
    a_types.Add<ChestSpriteData, RewardAnimData, ChestObject, RewardChest, RewardPicture, RewardTile>();
    a_types.Add<CurrencyStepAmountRenderer, CurrencyAnimation, CurrencyAnimationGroup, RewardAnimationPanel>();
    // ResourcesBarPanel has no include under its own name: its declaration arrives through one of
    // the headers above, so check this line before removing an include.
    a_types.Add<CurrencyTab, ResourcesBarPanel>();
    a_types.Add<RewardPanel, RewardView, CardPieceGauge, RewardPanel_ChestPool>();
    a_types.Add<PlayerLvlUpPanel, DivisionPanel, LeagueProgression, LeagueDivisionData>();
}

} // namespace cb
