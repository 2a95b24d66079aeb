/*
 * Shows a product's contents and prices in a pop-up sized to its grid. SetProduct fills
 * everything: texts, buttons, items, then the size, which depends on the items. SuggestPack puts a
 * resource pack in front and remembers the product that was on show, and ClosePopup returns to
 * that product or hides the panel. The two product pointers hold this state, and OnHide clears
 * both.
 */
#include "screens/collection/shop/ShopDetailPopupPanel.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "core/widgets/SmartGridLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Canvas.h"
#include "playerdata/Announce.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/collection/shop/ShopDetail_SimpleItem.h"
#include "screens/shared/TutorialView.h"
#include "screens/shared/rewards/Copies.h"

#include <map>

namespace cb {

void ShopDetailPopupPanel::Describe(Type<ShopDetailPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("blackBackgroundRTrsf", &ShopDetailPopupPanel::blackBackgroundRTrsf);
    a_type.Field("popupRTrsf", &ShopDetailPopupPanel::popupRTrsf);
    a_type.Field("previewRTrsf", &ShopDetailPopupPanel::previewRTrsf);
    a_type.Field("smartGridLayout", &ShopDetailPopupPanel::smartGridLayout);
    a_type.Field("simpleItemTemplate", &ShopDetailPopupPanel::simpleItemTemplate);
    a_type.Field("titleText", &ShopDetailPopupPanel::titleText);
    a_type.Field("descriptionText", &ShopDetailPopupPanel::descriptionText);
    a_type.Field("alreadyOwnedInfo", &ShopDetailPopupPanel::alreadyOwnedInfo);
    a_type.Field("confirmPurchaseInfo", &ShopDetailPopupPanel::confirmPurchaseInfo);
    a_type.Field("buyButtonGroup", &ShopDetailPopupPanel::buyButtonGroup);
    a_type.Field("itemSize", &ShopDetailPopupPanel::itemSize);
    a_type.Action("ClosePopup", &ShopDetailPopupPanel::ClosePopup);
}

// The order in which the shop lists its packs decides which is first. With packs of 100, 500 and
// 1200, a gap of 300 gives the 500 and a gap of 2000 gives the 1200.
std::shared_ptr<ShopProduct> ShopDetailPopupPanel::GetPackResource(const std::string& a_resource, int64_t a_gap)
{
    std::shared_ptr<ShopProduct> largest;
    int64_t largestAmount = 0;
    for (const auto& pack : Core::Instance().shopManager->GetShopProductsByCategory("mojo", a_resource)) {
        const std::optional<int64_t> amount = ParseInteger<int64_t>(pack->apiProduct.content.front().data);
        // An amount that cannot be parsed is an empty optional, which compares below any number,
        // so such a pack never matches.
        if (amount >= a_gap)
            return pack;
        // The strict comparison keeps the earlier of two equal packs.
        if (amount && (!largest || *amount > largestAmount)) {
            largest = pack;
            largestAmount = *amount;
        }
    }
    return largest;
}

void ShopDetailPopupPanel::OnHide()
{
    UIPanel::OnHide();
    // Both are dropped, so that a later opening does not return to a product from this one.
    m_shopProduct = m_oldProduct = nullptr;
    Announce::EndOfWait();
}

void ShopDetailPopupPanel::SetProduct(std::shared_ptr<ShopProduct> a_shopProduct)
{
    m_shopProduct = std::move(a_shopProduct);
    const ProductRecord& record = Require(m_shopProduct.get()).apiProduct;
    if (record.store_product)
        Core::Instance().deviceServices->analytics->PremiumStoreItemClick(record.guid, record.label);

    titleText->SetKey(record.label);
    descriptionText->SetKey(record.description);
    descriptionText->SetActive(!record.description.empty());
    buyButtonGroup->SetShopProduct(m_shopProduct);
    alreadyOwnedInfo->SetActive(m_shopProduct->owned);
    confirmPurchaseInfo->SetActive(!m_shopProduct->owned);
    FillItems(record.content);
    FitPopup();
}

void ShopDetailPopupPanel::SuggestPack(const std::string& a_resource, int64_t a_gap, std::string_view a_errorMessageKey)
{
    const std::shared_ptr<ShopProduct> pack = GetPackResource(a_resource, a_gap);
    if (!pack)
        return Announce::Refusal(a_errorMessageKey);
    // This must come before Open, as showing the pack replaces m_shopProduct.
    if (m_shopProduct)
        m_oldProduct = m_shopProduct;
    Open(pack);
    // Written after Open, because SetProduct puts the product's own description here and hides it
    // when empty.
    descriptionText->SetKey("KEY_SHOP_SUGGESTION", {Format("{0} <sprite name={1}>", a_gap, a_resource)});
    descriptionText->SetActive(true);
}

void ShopDetailPopupPanel::ClosePopup(bool a_autoHide)
{
    m_shopProduct = nullptr;
    if (TutorialView* tutorial = TutorialView::Playing())
        tutorial->SetHighlightActive(true);

    // The exchange empties m_oldProduct before SetProduct runs, so the next close hides the panel
    // instead of returning again. With a_autoHide the old product is forgotten and the panel hides
    // at once.
    if (auto oldProduct = std::exchange(m_oldProduct, nullptr); oldProduct && !a_autoHide)
        SetProduct(std::move(oldProduct));
    else
        HideSelf();
}

void ShopDetailPopupPanel::FillItems(const std::vector<RewardContent>& a_contents)
{
    // Sorted by group, while contents of the same group keep the order of the product. The
    // pointers lead into a_contents and are used only during this call.
    std::multimap<ShopDetail_SimpleItem::EGroup, const RewardContent*> ordered;
    for (const RewardContent& content : a_contents) {
        if (const auto group = ShopDetail_SimpleItem::GroupOf(content))
            ordered.emplace(*group, &content);
    }
    // The loop below advances through items and contents together, so there must be one item for
    // each content that is shown.
    FitCopies(m_items, simpleItemTemplate, ordered.size());
    auto item = m_items.begin();
    for (const auto& [group, content] : ordered)
        (*item++)->SetData(*content);
}

// The grid keeps its proportions, and shrinks when the screen cannot hold it.
void ShopDetailPopupPanel::FitPopup()
{
    constexpr float kLeastRoom = 525;
    constexpr Vec2 kScreenMargin{200, 70};
    smartGridLayout->Rebuild();
    // The grid's counts are read after Rebuild, so that they fit the new items. An empty grid
    // counts as one cell, which keeps the divisions below away from zero.
    const Vec2 natural = itemSize * glm::max(Vec2(smartGridLayout->columnCount, smartGridLayout->rowCount), 1.0f);
    // The preview's insets on both sides, added up: offsets of (20, 30) and (-20, -80) give
    // margins of (40, 110).
    const Vec2 margins = previewRTrsf->OffsetMin() - previewRTrsf->OffsetMax();
    const Vec2 most = Vec2(blackBackgroundRTrsf->Width(), Canvas::kHeight) - margins - kScreenMargin;
    const Vec2 room(std::min(std::max(natural.x, kLeastRoom), most.x), std::min(natural.y, most.y));
    // One factor serves both axes, and the height's share never exceeds 1, so the grid never
    // grows. A grid of 750 by 600 with at most 900 by 450 available gets min(1, 0.75) and becomes
    // 562.5 by 450, plus the margins.
    popupRTrsf->SetSize(natural * std::min(room.x / natural.x, room.y / natural.y) + margins);
    popupRTrsf->RebuildLayout();
}

} // namespace cb
