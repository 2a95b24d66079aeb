/*
 * Fills a tile from the two sprites of an avatar frame and greys both layers together. Content may
 * leave out either layer, so they are touched only through the base's helpers, which skip a
 * missing image.
 */
#include "screens/shared/avatar/AvatarFrameItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void AvatarFrameItem::Describe(Type<AvatarFrameItem>& a_type)
{
    a_type.Base<AvatarItem>();
    a_type.Optional("frame", &AvatarFrameItem::frame);
    a_type.Optional("background", &AvatarFrameItem::background);
}

void AvatarFrameItem::SetData(std::shared_ptr<const AvatarFrame> a_data, std::string a_guid)
{
    data = std::move(a_data);
    m_guid = std::move(a_guid);
    // Null data disables both layers, because ShowLayer turns off an image that gets no sprite.
    ShowLayer(frame, data ? data->frame : nullptr);
    ShowLayer(background, data ? data->background : nullptr);
}

void AvatarFrameItem::SetBlackAndWhite(bool a_isGrey)
{
    GreyLayer(frame, a_isGrey);
    GreyLayer(background, a_isGrey);
}

} // namespace cb
