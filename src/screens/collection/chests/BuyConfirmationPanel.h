// Asks before mojo is spent on finishing a chest's timer.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/records/RewardRecords.h"

namespace cb {

class LocalizedText;

class BuyConfirmationPanel : public UIPanel {
public:
    static void Describe(Type<BuyConfirmationPanel>& a_type);

    // Only the origin SlottableChests is acted on. The path is that of the request which Purchase sends.
    void SetData(int64_t a_currencyCount, EGainType a_currency, EGainOrigin a_gainOrigin, ApiPath a_requestParam);
    void RefreshPrice(int64_t a_currencyCount, EGainType a_currency, EGainOrigin a_gainOrigin);
    static std::string GetTitleParam(int64_t a_currencyCount, EGainType a_currency);

    void Purchase();
    void ClosePanel() { HideSelf(); }

    Ref<LocalizedText> title;

private:
    EGainOrigin m_gainOrigin = EGainOrigin::None;
    ApiPath m_requestParam;
};

} // namespace cb
