// The price buttons of one product, and the decision to buy it. The template "BuyButtons" carries it.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class BuyButton;
class ShopProduct;

class BuyButtonGroup : public Component {
public:
    static void Describe(Type<BuyButtonGroup>& a_type);
    void CheckContent() const override;

    void SetShopProduct(std::shared_ptr<ShopProduct> a_shopProduct);
    void RefreshPrice();
    void PurchaseItem(const BuyButton& a_button);
    void DisplayShopDetailPopupPanel();

    std::vector<Ref<BuyButton>> buyButtons;
    float buttonSpacing = 45;  // From the middle to each of two buttons.
    float loneButtonWidth = 0; // For a product of one price; 0 keeps the width that two have.

private:
    // Tells the player why, if the time or the level is not reached.
    bool IsForbidden(const std::string& a_currency) const;
    // False when the player has the mojo.
    bool SuggestMojo() const;
    void Buy(const std::string& a_currency, const std::string& a_rewardAnim) const;

    std::shared_ptr<ShopProduct> m_shopProduct;
};

} // namespace cb
