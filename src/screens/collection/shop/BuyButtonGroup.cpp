/*
 * Turns a product's record into one or two price buttons, and a press on one of them into a
 * purchase, a suggestion or a refusal. SetShopProduct stores the product and RefreshPrice lays out
 * the buttons. A press comes back through PurchaseItem, which first asks IsForbidden about time
 * and level, then compares the player's resources with the price. Buy is the one way to the shop
 * manager, and everything here reads the same m_shopProduct.
 */
#include "screens/collection/shop/BuyButtonGroup.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Dates.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "online/purchases/IAPManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/collection/shop/BuyButton.h"
#include "screens/shared/ProductPopup.h"

namespace cb {

namespace {

constexpr char kNotEnoughKey[] = "KEY_SHOP_FORBIDDEN_ACTION_NOT_ENOUGH_RESOURCE";

// The currency travels through BuyButton and returns to PurchaseItem, so its spelling must match
// the comparisons there. The text is only for display.
struct Offer {
    std::string currency;
    std::string text;
};

// Gives one or two offers and never an empty list. A store product has its store price alone;
// prices of 500 thune and 50 mojo give two offers, thune first; no price at all gives "free".
std::vector<Offer> OffersOf(const ProductRecord& a_record)
{
    if (a_record.store_product) {
        // The price comes from the purchase manager, and a dash stands in while it does not know
        // the product.
        const auto product = Core::Instance().iapManager->GetProductByID(a_record.productid_google);
        return {{"store", product ? Literal(product->localizedPrice) : "-"}};
    }
    std::vector<Offer> offers;
    if (a_record.ingame_price.thune != 0)
        offers.push_back({"thune", Format("{0} <sprite name=thune>", a_record.ingame_price.thune)});
    if (a_record.ingame_price.mojo != 0)
        offers.push_back({"mojo", Format("{0} <sprite name=mojo>", a_record.ingame_price.mojo)});
    if (offers.empty())
        offers.push_back({"free", Loc("KEY_SHOP_BUY_FREE")});
    return offers;
}

bool IsAboveLevel(const ProductRecord& a_record)
{
    // Reaching the level is enough: with minlvl 10, a player of level 9 is held back and one of
    // level 10 is not. std::cmp_less stays correct if the two integers differ in signedness.
    return std::cmp_less(Self().level, a_record.minlvl);
}

} // namespace

void BuyButtonGroup::Describe(Type<BuyButtonGroup>& a_type)
{
    a_type.Required("buyButtons", &BuyButtonGroup::buyButtons);
    a_type.Field("buttonSpacing", &BuyButtonGroup::buttonSpacing);
    a_type.Field("loneButtonWidth", &BuyButtonGroup::loneButtonWidth);
    a_type.Action("DisplayShopDetailPopupPanel", &BuyButtonGroup::DisplayShopDetailPopupPanel);
}

void BuyButtonGroup::CheckContent() const
{
    // RefreshPrice indexes the buttons by offer, and reads the second one's width even when there
    // is a single offer.
    if (buyButtons.size() < 2)
        throw DataError("a product can have two prices, and needs a button for each");
}

void BuyButtonGroup::SetShopProduct(std::shared_ptr<ShopProduct> a_shopProduct)
{
    m_shopProduct = std::move(a_shopProduct);
    RefreshPrice();
}

void BuyButtonGroup::RefreshPrice()
{
    // Without a product, or with an owned one, the list of offers stays empty and all buttons are
    // hidden.
    const bool isForSale = m_shopProduct && !m_shopProduct->owned;
    const std::vector<Offer> offers = isForSale ? OffersOf(m_shopProduct->apiProduct) : std::vector<Offer>();
    for (size_t index = 0; index < buyButtons.size(); ++index)
        buyButtons[index]->SetActive(index < offers.size());

    for (size_t index = 0; index < offers.size(); ++index) {
        const ProductRecord& record = m_shopProduct->apiProduct;
        const auto& [currency, text] = offers[index];
        // Mojo buys a product ahead of its level.
        const bool isGated = currency != "mojo";
        BuyButton& buyButton = *buyButtons[index];
        buyButton.SetButton(text, isGated && IsAboveLevel(record), isGated ? record.minlvl : 0, currency);
        // A lone button sits in the middle. Two sit at -45 and 45 with the default spacing.
        const float side = offers.size() == 1 ? 0 : index == 0 ? -1 : 1;
        AnchoredRect::Of(buyButton.GetNode()).SetPosition({side * buttonSpacing, 0});
    }
    // The second button's width is never changed here, so it serves as the normal width. Copying
    // it undoes the widening when a group goes from a product of one price to one of two.
    const bool isWidened = offers.size() == 1 && loneButtonWidth > 0;
    buyButtons[0]->button->GetRect().SetWidth(isWidened ? loneButtonWidth : buyButtons[1]->button->GetRect().Width());
}

void BuyButtonGroup::PurchaseItem(const BuyButton& a_button)
{
    const std::string currency = a_button.currency;
    // The order matters: IsForbidden reads the product without testing it.
    if (!m_shopProduct || IsForbidden(currency))
        return;

    const ProductRecord& record = m_shopProduct->apiProduct;
    if (currency == "thune") {
        // A player short of thune may still be led to the mojo price. If that is 50 and he has 20,
        // a pack for the missing 30 is suggested; if he has the mojo, or the product has no mojo
        // price, he gets the plain message.
        if (std::cmp_greater_equal(Self().thune, record.ingame_price.thune))
            Buy(currency, "resources");
        else if (!SuggestMojo())
            Announce::Message(kNotEnoughKey);
    } else if (currency == "mojo") {
        // False means that there is no gap, so the price can be paid.
        if (!SuggestMojo())
            Buy(currency, "resources");
    } else if (currency == "free") {
        // A free product is sent to the shop as a thune purchase. Its visual names the reward
        // animation, except that visuals containing "Thune" or "Mojo" share the "resources" one.
        const bool isCurrency =
            record.visual.find("Thune") != std::string::npos || record.visual.find("Mojo") != std::string::npos;
        Buy("thune", isCurrency ? "resources" : record.visual);
    } else {
        PlayUiSound("NormalClick");
    }
}

void BuyButtonGroup::DisplayShopDetailPopupPanel()
{
    ProductPopup::Open(m_shopProduct);
}

bool BuyButtonGroup::IsForbidden(const std::string& a_currency) const
{
    // The waiting time is checked first and holds for every currency. The level holds for thune
    // and free only, as mojo buys ahead of it.
    if (const double wait = m_shopProduct->availableAt - Time::RealSeconds(); wait > 0)
        Announce::Text(Loc("KEY_SHOP_FORBIDDEN_ACTION_AVAILABLE_IN", {FormatTimeSpan(wait)}));
    else if (IsAboveLevel(m_shopProduct->apiProduct) && (a_currency == "thune" || a_currency == "free"))
        Announce::Message("KEY_SHOP_FORBIDDEN_ACTION_NOT_ENOUGH_LEVEL");
    else
        return false;
    PlayUiSound("Error");
    return true;
}

bool BuyButtonGroup::SuggestMojo() const
{
    // Widened to 64 bits before the subtraction. A price of 120 against 100 mojo leaves a gap of
    // 20.
    const int64_t gap = int64_t{m_shopProduct->apiProduct.ingame_price.mojo} - Self().mojo;
    if (gap <= 0)
        return false;
    if (ProductPopup* popup = ProductPopup::Find())
        popup->SuggestPack("mojo", gap, kNotEnoughKey);
    // True even if no pop-up was found to show the pack: the answer is about the gap, and
    // PurchaseItem must not buy while there is one.
    return true;
}

void BuyButtonGroup::Buy(const std::string& a_currency, const std::string& a_rewardAnim) const
{
    const Core& core = Core::Instance();
    PlayUiSound("NormalClick");
    // The animation and the loading pop-up are set before BuyItem, so they are in place however
    // soon the purchase is answered.
    core.tempStorage->specificRewardAnim = a_rewardAnim;
    core.popupPanel->DisplayLoadingPopup(true, "KEY_SHOP_PURCHASE_IN_PROGRESS");
    core.shopManager->BuyItem(m_shopProduct->apiProduct.guid, a_currency);
}

} // namespace cb
