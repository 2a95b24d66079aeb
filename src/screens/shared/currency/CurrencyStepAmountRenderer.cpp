/*
 * Chooses a sprite by finding how many of a currency's ascending amounts the given one has
 * reached, and using that number as the index. The public overload picks the step list for the
 * type, and the static one checks the list, parses the text and looks the sprite up.
 */
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"

#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void CurrencyStepAmountRenderer::Step::Describe(Type<Step>& a_type)
{
    a_type.Required("sprites", &Step::sprites);
    a_type.Field("amounts", &Step::amounts);
}

void CurrencyStepAmountRenderer::Describe(Type<CurrencyStepAmountRenderer>& a_type)
{
    a_type.Field("thuneSteps", &CurrencyStepAmountRenderer::thuneSteps);
    a_type.Field("ticketSteps", &CurrencyStepAmountRenderer::ticketSteps);
    a_type.Field("mojoSteps", &CurrencyStepAmountRenderer::mojoSteps);
}

std::shared_ptr<const Sprite> CurrencyStepAmountRenderer::GetSprite(EGainType a_type, std::string_view a_amount) const
{
    switch (a_type) {
    case EGainType::Thune:
        return GetSprite(thuneSteps, a_amount, a_type);
    case EGainType::Mojo:
        return GetSprite(mojoSteps, a_amount, a_type);
    case EGainType::Ticket:
        return GetSprite(ticketSteps, a_amount, a_type);
    default:
        return nullptr;
    }
}

std::shared_ptr<const Sprite> CurrencyStepAmountRenderer::GetSprite(const Step& a_step, std::string_view a_amount,
                                                                    EGainType a_type)
{
    // An empty sprite list fails both tests, so the size less one below cannot wrap around.
    if (a_step.sprites.size() != 1 && a_step.sprites.size() != a_step.amounts.size() + 1) {
        Logger::LogError(
            Format("L'array de sprite de {0} doit être plus grand de 1 que l'array d'amouts", EnumName(a_type)));
        return nullptr;
    }
    const std::optional<int> amount = ParseInteger<int>(a_amount);
    if (!amount)
        return nullptr;
    // Counts the amounts that are not above the given one. With amounts 100 and 500, 99 gives
    // index 0, 100 gives 1 and 500 gives 2.
    const auto reached = std::ranges::upper_bound(a_step.amounts, *amount) - a_step.amounts.begin();
    // The limit matters for a lone sprite, which then serves whatever amount was reached.
    return a_step.sprites[std::min(static_cast<size_t>(reached), a_step.sprites.size() - 1)];
}

} // namespace cb
