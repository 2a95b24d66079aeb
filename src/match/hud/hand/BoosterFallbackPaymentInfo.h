// The box beside a booster that is out of stock: what the player has left of each currency, and what the play costs.
#pragma once

#include "core/containers/Pool.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class AnchoredRect;
class Text;

struct CurrencyAmount {
    std::string currency;
    int64_t amount = 0;
};
using CurrencyAmounts = std::vector<CurrencyAmount>;

class BoosterFallbackPaymentInfo_Line : public Component {
public:
    static void Describe(Type<BoosterFallbackPaymentInfo_Line>& a_type);

    Ref<AnchoredRect> rtrsf;
    Ref<Text> priceText;
};

class BoosterFallbackPaymentInfo : public Component {
public:
    static void Describe(Type<BoosterFallbackPaymentInfo>& a_type);

    // Writes one line for each currency, from the bottom, and returns whether the player can pay them all.
    bool SetFallbackPayment(const CurrencyAmounts& a_costs);
    // Beside the column, at a fraction of its height.
    void ShowAt(float a_height);
    void Hide() { ScaleTo(0); }

    Ref<AnchoredRect> rtrsf;
    Ref<BoosterFallbackPaymentInfo_Line> lineTemplate;

private:
    void ScaleTo(float a_scale);

    Pool<BoosterFallbackPaymentInfo_Line> m_lines;
    int m_lineCount = 0;
};

} // namespace cb
