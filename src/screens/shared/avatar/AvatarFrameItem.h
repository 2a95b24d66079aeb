// An avatar's frame on its own, as a reward, a product or a choice. The template "FrameTile" carries it.
#pragma once

#include "core/widgets/AvatarAssets.h"
#include "screens/shared/avatar/AvatarItem.h"

namespace cb {

class AvatarFrameItem : public AvatarItem {
public:
    static void Describe(Type<AvatarFrameItem>& a_type);

    void SetData(std::shared_ptr<const AvatarFrame> a_data, std::string a_guid = {});
    void SetBlackAndWhite(bool a_isGrey) override;

    Ref<Image> frame;
    Ref<Image> background;
    std::shared_ptr<const AvatarFrame> data;
};

} // namespace cb
