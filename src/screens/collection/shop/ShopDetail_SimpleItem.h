// One of the things that a product holds, in the product's pop-up.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace cb {

class CanvasGroup;
class LocalizedText;
class RewardPicture;
struct RewardContent;

class ShopDetail_SimpleItem : public Component {
public:
    // In the order in which they are listed.
    enum class EGroup { Card, Frame, Portrait, Thune, Mojo, Other, Booster };

    static void Describe(Type<ShopDetail_SimpleItem>& a_type);
    // Nothing for what cannot be shown.
    static std::optional<EGroup> GroupOf(const RewardContent& a_content);

    void SetData(const RewardContent& a_content);

    Ref<RewardPicture> picture;
    Ref<CanvasGroup> pictureGroup;
    Ref<LocalizedText> text;
};

} // namespace cb
