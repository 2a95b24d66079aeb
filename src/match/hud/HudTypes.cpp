/*
 * Enters the types of the card view, the hand and the HUD's widgets in the type registry.
 * Everything happens in one function that passes the types as template arguments in groups, which
 * is why the header of each area is included here. The function keeps no state of its own.
 */
#include "match/hud/HudTypes.h"

#include "engine/scene/Type.h"
#include "match/hud/GamemodeIcons.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/hud/StratMapButton.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CardLayout.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "match/hud/cardview/CharacInfoItem.h"
#include "match/hud/hand/BoosterCard.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/hand/CardInfoHUD.h"
#include "match/hud/hand/EmojiCard.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/placement/Ghost.h"
#include "match/hud/tier/TierDisplayer_StarAnimation.h"
#include "match/hud/tier/TierWidget.h"
#include "match/hud/widgets/HUDWidgetPanel.h"
#include "match/hud/widgets/QuickViewHudWidget.h"
#include "match/hud/widgets/ScoreCircleHudWidget.h"
#include "match/hud/widgets/ScoreLineHudWidget.h"
#include "match/hud/widgets/TimerHudWidget.h"
#include "match/hud/widgets/WaveHudWidget.h"

namespace cb {

// Small parts such as IncomeDisplayer_Cell are listed in their own right, beside the type that
// uses them. StratMapButton is listed too, although it declares no Describe of its own. A type
// that is added here needs its full definition included above.
void RegisterHudTypes(TypeRegistry& a_types)
{
    a_types.Add<CardDisplayer, CardLayout, CharacInfoDisplayer, CharacInfoItem>();
    a_types.Add<TierDisplayer, TierDisplayer_Separator, TierDisplayer_Star, TierDisplayer_StarAnimation, TierWidget>();
    a_types.Add<HUDPanel, IncomeDisplayer, IncomeDisplayer_Cell, StratMapButton, GamemodeIcons>();
    a_types.Add<DraggableObject, HandHUD, GameCard, CardInfoHUD, EmojiHUD, EmojiCard, Ghost>();
    a_types.Add<BoosterHUD, BoosterCard, BoosterFallbackPaymentInfo, BoosterFallbackPaymentInfo_Line>();
    a_types.Add<HUDWidgetPanel, TimerHudWidget, WaveHudWidget, Item_WaveHudWidget, QuickAttackViewHudWidget,
                QuickDefenseViewHudWidget>();
    a_types.Add<ScoreCircleHudWidget, Arc_ScoreHudWidget, ScoreLineHudWidget, Line_ScoreHudWidget>();
}

} // namespace cb
