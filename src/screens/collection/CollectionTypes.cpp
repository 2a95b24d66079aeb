#include "screens/collection/CollectionTypes.h"

#include "engine/scene/Type.h"
#include "screens/collection/cards/RaritySpritesData.h"
#include "screens/collection/shop/BuyButton.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"

namespace cb {

void RegisterCollectionTypes(TypeRegistry& a_types)
{
    a_types.Add<AvatarFrameItem, AvatarPortraitItem, RaritySpritesData, BuyButton, BuyButtonGroup>();
}

} // namespace cb
