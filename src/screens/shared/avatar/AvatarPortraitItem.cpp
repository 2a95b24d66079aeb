/*
 * Fills a tile from a portrait's sprite and greys it together with its back, which a tile may
 * lack.
 */
#include "screens/shared/avatar/AvatarPortraitItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void AvatarPortraitItem::Describe(Type<AvatarPortraitItem>& a_type)
{
    a_type.Base<AvatarItem>();
    a_type.Field("image", &AvatarPortraitItem::image);
    a_type.Optional("back", &AvatarPortraitItem::back);
}

void AvatarPortraitItem::SetData(std::shared_ptr<const AvatarPortrait> a_data, std::string a_guid)
{
    data = std::move(a_data);
    m_guid = std::move(a_guid);
    // Null data disables the image. The back is not touched here, so it looks the same for each
    // portrait.
    ShowLayer(image, data ? data->portrait : nullptr);
}

void AvatarPortraitItem::SetBlackAndWhite(bool a_isGrey)
{
    GreyLayer(image, a_isGrey);
    GreyLayer(back, a_isGrey);
}

} // namespace cb
