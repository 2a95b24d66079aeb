// What a product holds, with its prices. It also offers a pack of mojo to a player who is short of it, and comes back
// to the first product once that purchase has ended.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/base/Math.h"
#include "playerdata/views/CollectionViews.h"
#include "screens/shared/ProductPopup.h"

namespace cb {

class AnchoredRect;
class BuyButtonGroup;
class LocalizedText;
class ShopDetail_SimpleItem;
class SmartGridLayout;

class ShopDetailPopupPanel : public UIPanel, public ShopDetailView, public ProductPopup {
public:
    static void Describe(Type<ShopDetailPopupPanel>& a_type);
    // The first pack that covers the gap, or else the largest; null when the shop sells none.
    static std::shared_ptr<ShopProduct> GetPackResource(const std::string& a_resource, int64_t a_gap);

    void OnHide() override;
    void SetProduct(std::shared_ptr<ShopProduct> a_shopProduct) override;
    void SuggestPack(const std::string& a_resource, int64_t a_gap, std::string_view a_errorMessageKey) override;
    void ClosePopup(bool a_autoHide) override;

    Ref<AnchoredRect> blackBackgroundRTrsf;
    Ref<AnchoredRect> popupRTrsf;
    Ref<AnchoredRect> previewRTrsf; // Its offsets are the pop-up's margins.
    Ref<SmartGridLayout> smartGridLayout;
    Ref<ShopDetail_SimpleItem> simpleItemTemplate;
    Ref<LocalizedText> titleText;
    Ref<LocalizedText> descriptionText;
    Ref<Node> alreadyOwnedInfo;
    Ref<Node> confirmPurchaseInfo;
    Ref<BuyButtonGroup> buyButtonGroup;
    Vec2 itemSize{250, 200};

private:
    void FillItems(const std::vector<RewardContent>& a_contents);
    void FitPopup();

    std::vector<Ref<ShopDetail_SimpleItem>> m_items;
    std::shared_ptr<ShopProduct> m_shopProduct;
    std::shared_ptr<ShopProduct> m_oldProduct; // The one that the mojo was lacking for.
};

} // namespace cb
