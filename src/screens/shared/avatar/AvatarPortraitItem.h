// A portrait on its own, as a reward, a product or a choice. The template "PortraitTile" carries it.
#pragma once

#include "core/widgets/AvatarAssets.h"
#include "screens/shared/avatar/AvatarItem.h"

namespace cb {

class AvatarPortraitItem : public AvatarItem {
public:
    static void Describe(Type<AvatarPortraitItem>& a_type);

    void SetData(std::shared_ptr<const AvatarPortrait> a_data, std::string a_guid = {});
    void SetBlackAndWhite(bool a_isGrey) override;

    Ref<Image> image;
    Ref<Image> back;
    std::shared_ptr<const AvatarPortrait> data;
};

} // namespace cb
