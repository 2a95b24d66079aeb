// Picks the picture of a currency by its amount: a few coins, a purse, a cartload.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "playerdata/records/RewardRecords.h"

namespace cb {

class Sprite;

class CurrencyStepAmountRenderer : public Asset {
public:
    struct Step {
        static void Describe(Type<Step>& a_type);

        std::vector<std::shared_ptr<const Sprite>> sprites; // One alone, or one more than there are amounts.
        std::vector<int> amounts;                           // Ascending: from each, the next picture is used.
    };

    static void Describe(Type<CurrencyStepAmountRenderer>& a_type);

    // Null for a type that is no currency, and for an amount that is not a number.
    std::shared_ptr<const Sprite> GetSprite(EGainType a_type, std::string_view a_amount) const;
    static std::shared_ptr<const Sprite> GetSprite(const Step& a_step, std::string_view a_amount, EGainType a_type);

    Step thuneSteps;
    Step ticketSteps;
    Step mojoSteps;
};

} // namespace cb
