/*
 * Lists the costs of a toll step and offers the payment when the step is unlocked and the player
 * can cover them. Display remembers the step, Payment sends its path to the server, and
 * PaymentHasSuccessed brings the step and the player's currencies up to date. Showing and
 * deducting both go through ParseValues, so what is taken matches what was listed.
 */
#include "story/overlay/Story_TollPopUp.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"
#include "story/map/StepObject.h"
#include "story/overlay/Story_SimpleItem.h"

namespace cb {
namespace {

struct Cost {
    std::string currency;
    uint32_t amount = 0;
};

// The first amount above 0 of each currency.
std::vector<Cost> ParseValues(const StoryStep& a_step)
{
    if (a_step.staticData.tollCosts.empty())
        Logger::LogError(
            Format("Toll cost error in Step \"{0}\" of region \"{1}\" !", a_step.id, a_step.region->staticData.guid));

    std::vector<Cost> costs;
    for (const Content& cost : a_step.staticData.tollCosts) {
        // Text that is no number counts as 0 and is dropped. Costs of thune 0, thune 50, thune 80
        // and mojo 5 give thune 50 and mojo 5.
        const uint32_t amount = ParseInteger<uint32_t>(cost.data).value_or(0);
        if (amount > 0 && !FindBy(costs, cost.type, &Cost::currency))
            costs.push_back({cost.type, amount});
    }
    return costs;
}

bool IsCovered(const Cost& a_cost)
{
    // A balance equal to the amount is enough. A currency other than these two is logged and
    // counts as not covered, which keeps the toll locked.
    if (a_cost.currency == "thune")
        return Self().thune >= a_cost.amount;
    if (a_cost.currency == "mojo")
        return Self().mojo >= a_cost.amount;
    Logger::LogError(a_cost.currency + " isn't parse in tollPopUp");
    return false;
}

} // namespace

void Story_TollPopUp::Describe(Type<Story_TollPopUp>& a_type)
{
    a_type.Base<Story_ScalingPopUp>();
    a_type.Field("button", &Story_TollPopUp::button);
    a_type.Field("buttonImg", &Story_TollPopUp::buttonImg);
    a_type.Field("btnText", &Story_TollPopUp::btnText);
    a_type.Field("lockImg", &Story_TollPopUp::lockImg);
    a_type.Required("btnColors", &Story_TollPopUp::btnColors);
    a_type.Required("btnSprites", &Story_TollPopUp::btnSprites);
    a_type.Field("separatorTemplate", &Story_TollPopUp::separatorTemplate);
    a_type.Field("simpleItemTemplate", &Story_TollPopUp::simpleItemTemplate);
    a_type.Required("currencyStepAmountRenderer", &Story_TollPopUp::currencyStepAmountRenderer);
    a_type.Action("Payment", &Story_TollPopUp::Payment);
}

void Story_TollPopUp::Display(StoryStep& a_step)
{
    m_step = &a_step;
    const std::vector<Cost> costs = ParseValues(a_step);
    const bool isPayable = a_step.Status() == StoryStep::EStatus::unlocked && std::ranges::all_of(costs, IsCovered);
    button->SetInteractable(isPayable);
    // A paid toll still lists its costs, but without the button. One that is not yet payable keeps
    // the button, disabled and with the lock.
    button->SetActive(a_step.Status() != StoryStep::EStatus::complete);
    // The flag is the index: false takes entry 0 and true entry 1. Both lists need two entries, or
    // at() throws.
    buttonImg->sprite = btnSprites.at(isPayable);
    btnText->color = btnColors.at(isPayable);
    lockImg->SetActive(!isPayable);

    ClearItems();
    for (const Cost& cost : costs) {
        // Comparing addresses finds the first cost, so separators stand just between items: two
        // costs give item, separator, item.
        if (&cost != &costs.front())
            AddItem(*separatorTemplate);
        const Story_SimpleItem& item = AddItem(*simpleItemTemplate);
        item.image->sprite = currencyStepAmountRenderer->GetSprite(GameUtility::ParseGainType(cost.currency),
                                                                   std::to_string(cost.amount));
        item.text->SetText(Format("{0} <sprite name={1}>", cost.amount, cost.currency));
    }
    Open();
}

void Story_TollPopUp::Payment()
{
    // There is no step before the first Display. Nothing is deducted here; that waits for
    // PaymentHasSuccessed.
    if (m_step)
        Api().RequestAPI(EApiRequest::StoryTollPayment, PathOf(*m_step));
}

void Story_TollPopUp::PaymentHasSuccessed(StoryStep& a_step)
{
    // The player may have opened another toll while the request was under way, and that one stays
    // open.
    if (&a_step == m_step)
        Close();
    a_step.SetStatus(StoryStep::EStatus::complete);
    Core::Instance().storyManager->SetStepInPreferences(a_step); // The camera slides on from here.
    // The costs are read again from the paid step, as the list on screen may belong to another.
    for (const Cost& cost : ParseValues(a_step))
        Self().RemoveCurrency(cost.currency, cost.amount);
    // Sent after the deductions, so that listeners read the new balance.
    Announce::Event("Self_ResourcesUpdated");
}

} // namespace cb
