/*
 * Adds the three clan widgets to the registry in one call; ClanDisplayerPopUp is described on top
 * of ClanMembershipView, its base.
 */
#include "screens/shared/clan/ClanWidgetTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeInfo.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/clan/ClanDisplayerPopUp.h"
#include "screens/shared/clan/ClanMembershipView.h"

namespace cb {

void RegisterClanWidgetTypes(TypeRegistry& a_types)
{
    a_types.Add<ClanBlazonDisplayer, ClanMembershipView, ClanDisplayerPopUp>();
}

} // namespace cb
