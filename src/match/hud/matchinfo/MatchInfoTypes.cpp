/*
 * Registers the components of the match information block, and those of its row of steps, with the
 * type registry; each type named here brings its own Describe.
 */
#include "match/hud/matchinfo/MatchInfoTypes.h"

#include "engine/scene/Type.h"
#include "match/hud/matchinfo/MatchDetailPopupPanel_Tiers.h"
#include "match/hud/matchinfo/MatchInfoDisplayer.h"
#include "match/hud/matchinfo/MatchInfoDisplayer_InfoItem.h"
#include "match/hud/matchinfo/StepDisplayer.h"
#include "match/hud/matchinfo/StepDisplayer_Step.h"

namespace cb {

void RegisterMatchInfoTypes(TypeRegistry& a_types)
{
    a_types.Add<MatchInfoDisplayer, MatchInfoDisplayer_InfoItem, MatchDetailPopupPanel_Tiers>();
    a_types.Add<StepDisplayer, StepDisplayer_Step>();
}

} // namespace cb
