/*
 * Puts a price into the title and, on confirmation, sends the claim request with the parameters
 * that SetData stored. SetData has to come before Purchase, which uses the origin and parameters
 * stored last. RefreshPrice changes the title alone, so a running countdown can update the price
 * while the question is open.
 */
#include "screens/collection/chests/BuyConfirmationPanel.h"

#include "core/localization/LocalizedText.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "online/ApiManager.h"
#include "playerdata/api/EApiRequest.h"

namespace cb {

void BuyConfirmationPanel::Describe(Type<BuyConfirmationPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("title", &BuyConfirmationPanel::title);
    a_type.Action("Purchase", &BuyConfirmationPanel::Purchase);
    a_type.Action("ClosePanel", &BuyConfirmationPanel::ClosePanel);
}

void BuyConfirmationPanel::SetData(int64_t a_currencyCount, EGainType a_currency, EGainOrigin a_gainOrigin,
                                   ApiPath a_requestParam)
{
    RefreshPrice(a_currencyCount, a_currency, a_gainOrigin);
    m_gainOrigin = a_gainOrigin;
    m_requestParam = std::move(a_requestParam);
}

void BuyConfirmationPanel::RefreshPrice(int64_t a_currencyCount, EGainType a_currency, EGainOrigin a_gainOrigin)
{
    if (a_gainOrigin == EGainOrigin::SlottableChests)
        title->SetKey("KEY_SHOP_BUY_CONFIRM_PURCHASE_SLOTTABLE_CHEST", {GetTitleParam(a_currencyCount, a_currency)});
}

std::string BuyConfirmationPanel::GetTitleParam(int64_t a_currencyCount, EGainType a_currency)
{
    // The amount is followed by an inline sprite tag, and a currency other than Thune gets the
    // mojo sprite.
    return Format("{0}<sprite name={1}>", a_currencyCount, a_currency == EGainType::Thune ? "thune" : "mojo");
}

void BuyConfirmationPanel::Purchase()
{
    if (m_gainOrigin == EGainOrigin::SlottableChests)
        Api().RequestAPI(EApiRequest::ClaimBuySlottableChests, m_requestParam);
    ClosePanel();
}

} // namespace cb
