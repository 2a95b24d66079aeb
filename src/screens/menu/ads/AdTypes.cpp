/*
 * Adds the overlay of rewarded videos and its row component to the given registry.
 */
#include "screens/menu/ads/AdTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/ads/MainMenu_PubItem.h"
#include "screens/menu/ads/MainMenu_PubSelection.h"

namespace cb {

void RegisterAdTypes(TypeRegistry& a_types)
{
    a_types.Add<MainMenu_PubSelection, MainMenu_PubItem>();
}

} // namespace cb
