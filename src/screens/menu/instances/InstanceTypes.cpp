/*
 * Adds the list of custom matches, its row and its creation form to the type registry in a single
 * call.
 */
#include "screens/menu/instances/InstanceTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/instances/MainMenu_MatchInstanceCreation.h"
#include "screens/menu/instances/MainMenu_MatchInstanceItem.h"
#include "screens/menu/instances/MainMenu_MatchInstanceSelection.h"

namespace cb {

void RegisterInstanceTypes(TypeRegistry& a_types)
{
    a_types.Add<MainMenu_MatchInstanceSelection, MainMenu_MatchInstanceItem, MainMenu_MatchInstanceCreation>();
}

} // namespace cb
