/*
 * Keeps a shop tile in step with its product: texts, marks, prices, countdowns and a picture
 * loaded on demand. SetProduct resets the picture when the product changes, and RefreshData then
 * updates the rest. The picture follows its own path: RefreshCulling checks that the tile is
 * visible and OnLazyLoad calls the subclass's RequestPicture. isLoaded links the two paths, so
 * that a product's picture is requested once.
 */
#include "screens/collection/shop/ShopProductItem.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Dates.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/shop/ShopProduct.h"
#include "screens/collection/chests/RewardDetailPanel.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/shared/NewMarks.h"
#include "screens/shared/ProductPopup.h"

namespace cb {
namespace {

// "2d 23:59:49"
std::string Countdown(double a_seconds)
{
    constexpr int64_t kDay = 86'400;
    // Fractions are cut off and a time already past counts as zero.
    const auto seconds = static_cast<int64_t>(std::max(a_seconds, 0.0));
    const std::string time = FormatTimeSpan(static_cast<double>(seconds % kDay));
    // 259,189 seconds are 2 days and 86,389 seconds, shown as 2 days and 23:59:49. Exactly 86,400
    // already takes the form with days.
    return seconds < kDay ? time : Loc("KEY_SHOP_DAYS_AND_TIME", {std::to_string(seconds / kDay), time});
}

} // namespace

void ShopProductItem::Describe(Type<ShopProductItem>& a_type)
{
    a_type.Field("titleText", &ShopProductItem::titleText);
    a_type.Field("background", &ShopProductItem::background);
    a_type.Field("buyButtonGroup", &ShopProductItem::buyButtonGroup);
    a_type.Field("alreadyOwnedObj", &ShopProductItem::alreadyOwnedObj);
    a_type.Field("availableInObj", &ShopProductItem::availableInObj);
    a_type.Field("availableInText", &ShopProductItem::availableInText);
    a_type.Field("expirationInObj", &ShopProductItem::expirationInObj);
    a_type.Field("expirationInText", &ShopProductItem::expirationInText);
    a_type.Field("tagObj", &ShopProductItem::tagObj);
    a_type.Field("tagText", &ShopProductItem::tagText);
    a_type.Field("newItemObj", &ShopProductItem::newItemObj);
    a_type.Field("promoContent", &ShopProductItem::promoContent);
    a_type.Field("promoText", &ShopProductItem::promoText);
    a_type.Field("topRtrsf", &ShopProductItem::topRtrsf);
    a_type.Action("OnItemClicked", &ShopProductItem::OnItemClicked);
    a_type.Action("PlayFxSound", &ShopProductItem::PlayFxSound);
}

void ShopProductItem::OnStart()
{
    // Scrolling a tile into view changes its culling, and that is what starts the loading.
    background->CullChanged().Connect(*this, &ShopProductItem::RefreshCulling);
}

void ShopProductItem::SetProduct(std::shared_ptr<ShopProduct> a_shopProduct)
{
    // The same product keeps its picture, and only its data is refreshed. A new one has the old
    // picture removed at once, but its own is requested only when RefreshCulling next finds the
    // tile in view.
    if (a_shopProduct != shopProduct) {
        shopProduct = std::move(a_shopProduct);
        isLoaded = false;
        ClearPicture();
        buyButtonGroup->SetShopProduct(shopProduct);
    }
    RefreshData();
}

void ShopProductItem::RefreshData()
{
    if (!shopProduct)
        return;
    const ProductRecord& record = shopProduct->apiProduct;
    GetNode().SetName(record.guid);
    // A record without a label has no key to look up, so a dash is shown.
    if (record.label.empty())
        titleText->SetText("-");
    else
        titleText->SetKey(record.label);
    alreadyOwnedObj->SetActive(shopProduct->owned);
    tagObj->SetActive(!record.tag.empty());
    tagText->SetLiteral(record.tag);
    newItemObj->SetActive(Contains(Core::Instance().tempStorage->newShopProductsUnlocked, record.guid));
    // Needed even for an unchanged product, since ownership or the player's level may have changed
    // the buttons.
    buyButtonGroup->RefreshPrice();
    promoContent->SetActive(record.discount > 0);
    promoText->SetText(Format("-{0}%", record.discount));
    RefreshTimers();
}

void ShopProductItem::RefreshTimers()
{
    constexpr float kTopLineHeight = 30;
    if (!shopProduct)
        return;
    const double now = Time::RealSeconds();
    // At most one countdown runs: a product still awaited shows no expiry, and an owned one shows
    // neither.
    const bool isAwaited = !shopProduct->owned && shopProduct->availableAt > now;
    const bool isExpiring = !shopProduct->owned && !isAwaited && shopProduct->hasExpirationTime;
    availableInObj->SetActive(isAwaited);
    expirationInObj->SetActive(isExpiring);
    if (isAwaited) {
        availableInText->SetText(Loc("KEY_SHOP_AVAILABLE_IN", {Countdown(shopProduct->availableAt - now)}));
        return;
    }
    if (isExpiring)
        expirationInText->SetText(Loc("KEY_SHOP_EXPIRATION_IN", {Countdown(shopProduct->unavailableAt - now)}));
    // The expiry countdown takes a second line, so the top is 60 high with it and 30 without.
    topRtrsf->SetHeight(isExpiring ? 2 * kTopLineHeight : kTopLineHeight);
}

void ShopProductItem::RefreshCulling()
{
    if (shopProduct && !isLoaded && IsRunning() && !background->IsCulled())
        OnLazyLoad();
}

void ShopProductItem::OnLazyLoad()
{
    constexpr float kPopInSeconds = 0.25f;
    // Set when the request is made and not when the picture arrives, so that scrolling in and out
    // meanwhile does not ask again.
    isLoaded = true;
    RequestPicture();
    // A scale tween left from an earlier load would otherwise go on and fight the new one from 0
    // to 1.
    KillTweens(GetNode());
    GetNode().SetUniformScale(0);
    TweenScale(GetNode(), 1, kPopInSeconds);
}

void ShopProductItem::OnItemClicked()
{
    if (!shopProduct)
        return;
    // Chests have a preview panel of their own; all other products open in the product pop-up and
    // lose their new mark.
    if (shopProduct->apiProduct.category != "chest") {
        ProductPopup::Open(shopProduct);
        MarkAsNotNew();
        return;
    }
    // The cast gives null if no panel came up or it is of another type, and then nothing is
    // filled.
    if (auto* preview = dynamic_cast<RewardDetailPanel*>(Core::Instance().uiManager->DisplayPanel("RewardDetailPanel")))
        preview->SetDataBuyChest(shopProduct);
}

void ShopProductItem::MarkAsNotNew()
{
    if (shopProduct)
        MarkAsSeen(Core::Instance().tempStorage->newShopProductsUnlocked, shopProduct->apiProduct.guid);
    newItemObj->SetActive(false);
    // Announced after the list is updated, so that whoever refreshes on it finds the product
    // already seen.
    Announce::Event("ShopRefreshBadges");
}

void ShopProductItem::PlayFxSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

} // namespace cb
