#include "match/hud/HudTypes.h"

#include "engine/scene/Type.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CardLayout.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "match/hud/cardview/CharacInfoItem.h"
#include "match/hud/tier/TierDisplayer.h"
#include "match/hud/tier/TierDisplayer_StarAnimation.h"

namespace cb {

void RegisterHudTypes(TypeRegistry& a_types)
{
    a_types.Add<CardDisplayer, CardLayout, CharacInfoDisplayer, CharacInfoItem>();
    a_types.Add<TierDisplayer, TierDisplayer_Separator, TierDisplayer_Star, TierDisplayer_StarAnimation>();
}

} // namespace cb
