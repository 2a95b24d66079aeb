/*
 * Runs one booster slot: it counts how often the stock allows the booster, works out a price in
 * currencies for when the stock is empty, and sends the spawn request. Selecting the card
 * refreshes that price and settles m_canBuyBooster, which SpawnCard then obeys. OnCardSpawn books
 * a successful play, either on the stock or on the match's currency totals. One static reference
 * tells which booster is selected.
 */
#include "match/hud/hand/BoosterCard.h"

#include "core/Core.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/hand/GenericCardHUD.h"
#include "match/players/PlayerManager.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/inventory/InventoryManager.h"

namespace cb {
namespace {

constexpr uint8_t kBoosterRequest = 1;

// An inventory item that a booster uses up.
struct Ingredient {
    std::shared_ptr<InventoryManager::Item> item;
    // How many of the item one play uses.
    int32_t perUse;
};

// Picks the costs whose type starts with the prefix and looks up the rest of the name in the
// inventory, so "booster_x" asks for item "x". Other costs are passed over.
std::vector<Ingredient> IngredientsOf(const IngameBoosterData& a_booster)
{
    constexpr std::string_view kPrefix = "booster_";
    std::vector<Ingredient> ingredients;
    for (const TypedAmount& cost : a_booster.staticData.cost) {
        if (!cost.type.starts_with(kPrefix))
            continue;
        if (auto item = Core::Instance().inventoryManager->GetItem(cost.type.substr(kPrefix.size())))
            ingredients.push_back({std::move(item), cost.data});
    }
    return ingredients;
}

// The scarcest ingredient sets the number of plays: 7 items at 2 per use allow 3, 4 items at 1
// allow 4, so the stock is 3. Without ingredients it is 0.
int StockOf(const IngameBoosterData& a_booster)
{
    std::optional<int> stock;
    for (const auto& [item, perUse] : IngredientsOf(a_booster)) {
        // The test keeps a zero amount per use from dividing by zero; such an ingredient counts as
        // no uses.
        const int uses = perUse > 0 ? item->quantity / perUse : 0;
        // value_or(uses) lets the first ingredient start the minimum.
        stock = std::min(stock.value_or(uses), uses);
    }
    return stock.value_or(0);
}

std::optional<ESpawnFlag> SpawnFlagOf(std::string_view a_type)
{
    constexpr std::pair<std::string_view, ESpawnFlag> kFlags[] = {
        {"spell", ESpawnFlag::Spell}, {"boosterspell", ESpawnFlag::BoosterSpell},
        {"unit", ESpawnFlag::Unit},   {"boosterunit", ESpawnFlag::BoosterUnit},
        {"tower", ESpawnFlag::Tower}, {"boostertower", ESpawnFlag::BoosterTower}};
    for (const auto& [name, flag] : kFlags) {
        if (name == a_type)
            return flag;
    }
    // A type outside the table gives no flag, and GetPreview passes that on.
    return std::nullopt;
}

} // namespace

void BoosterCard::Describe(Type<BoosterCard>& a_type)
{
    a_type.Base<GenericCard>();
    a_type.Field("icon", &BoosterCard::icon);
    a_type.Field("itemCountBackground", &BoosterCard::itemCountBackground);
    a_type.Field("itemCountText", &BoosterCard::itemCountText);
    a_type.Field("boosterFallbackPaymentInfo", &BoosterCard::boosterFallbackPaymentInfo);
    a_type.Field("stockedColor", &BoosterCard::stockedColor);
    a_type.Field("emptyColor", &BoosterCard::emptyColor);
}

void BoosterCard::Init(int a_slotID, std::shared_ptr<IngameBoosterData> a_booster)
{
    Refill(a_slotID, SetBooster(std::move(a_booster)));
}

Task BoosterCard::SetBooster(std::shared_ptr<IngameBoosterData> a_booster)
{
    // Full width and no height.
    constexpr Vec2 kFolded{1, 0};
    // A slot that already holds a booster folds it away first; an empty slot goes straight to the
    // new one.
    if (booster) {
        TweenScale(draggableObject->cardRtrsf->GetNode(), kFolded, kFoldSeconds);
        co_await WaitSeconds(kFoldSeconds);
    }
    // Ends whatever still animates the scale, so that nothing writes over the folded scale set
    // next.
    CompleteTweens(draggableObject->cardRtrsf->GetNode());
    draggableObject->cardRtrsf->GetNode().SetScale(kFolded);
    booster = std::move(a_booster);
    icon->sprite = booster->icon;
    // The quantity comes before the price, because UpdateAlternativeCost reads both booster and
    // m_quantity.
    SetQuantity(StockOf(*booster));
    UpdateAlternativeCost();
    co_await Unfold();
}

void BoosterCard::SetQuantity(int a_quantity)
{
    // The count never goes below zero, so the test for the empty colour can be an equality.
    m_quantity = std::max(a_quantity, 0);
    itemCountText->SetText(Format("x {0}", m_quantity));
    itemCountBackground->color = m_quantity == 0 ? emptyColor : stockedColor;
}

void BoosterCard::UpdateAlternativeCost()
{
    m_alternativeCost.clear();
    for (const auto& [item, perUse] : IngredientsOf(*booster)) {
        if (m_quantity >= perUse)
            continue;
        for (const TypedAmount& price : item->staticData.cost) {
            // Prices in the same currency are added up: 30 and 20 of one currency become a single
            // entry of 50, and so a single line in the payment box.
            const auto known = std::ranges::find(m_alternativeCost, price.type, &CurrencyAmount::currency);
            if (known == m_alternativeCost.end())
                m_alternativeCost.push_back({price.type, price.data});
            else
                known->amount += price.data;
        }
    }
}

void BoosterCard::CheckQuantity()
{
    // With stock left, the payment box is not even filled. Without it, the box both writes its
    // lines and answers whether they can be paid.
    m_canBuyBooster = m_quantity > 0 || boosterFallbackPaymentInfo->SetFallbackPayment(m_alternativeCost);
    if (m_quantity > 0)
        boosterFallbackPaymentInfo->Hide();
    else
        boosterFallbackPaymentInfo->ShowAt(SlotMiddle(*this));
}

GenericCard::Preview BoosterCard::GetPreview() const
{
    // A slot can be asked before Init has given it a booster.
    if (!booster)
        return {};
    const IngameBoosterRecord& record = booster->staticData;
    return {record.ghostVisual, record.ghostRadius, record.spawnCount, SpawnFlagOf(record.type)};
}

void BoosterCard::OnCardSelected()
{
    s_selectedCard = this;
    GenericCard::OnCardSelected();
    // Worked out again at each selection, since earlier plays may have lowered the stock or used
    // up currency.
    UpdateAlternativeCost();
    CheckQuantity();
}

void BoosterCard::OnCardUnselected()
{
    // Another booster may have taken the selection already, and its reference must survive.
    if (s_selectedCard == this)
        s_selectedCard.Reset();
    GenericCard::OnCardUnselected();
    boosterFallbackPaymentInfo->Hide();
}

bool BoosterCard::SpawnCard(SpawnRequestData a_request)
{
    // Relies on the answer CheckQuantity gave when the card was selected.
    if (!m_canBuyBooster) {
        Warn("KEY_ERROR_NOT_ENOUGHT_RESOURCES", 2);
        return false;
    }
    a_request.packet.type = kBoosterRequest;
    a_request.boosterCard = this;
    Core::Instance().playerManager->SpawnCard(std::move(a_request));
    return true;
}

void BoosterCard::OnCardSpawn(bool a_success)
{
    GenericCard::OnCardSpawn(a_success);
    if (!a_success)
        return;
    // Stock is used before currency. The play that takes the last unit still ends here and costs
    // no currency.
    if (m_quantity > 0) {
        SetQuantity(m_quantity - 1);
        return;
    }
    // These totals are what the payment box subtracts from the player's balance, so the next
    // booster sees the reduced amount.
    PlayerManager& player = *Core::Instance().playerManager;
    for (const auto& [currency, amount] : m_alternativeCost) {
        if (currency == "thune")
            player.thuneUsedInMatch += static_cast<int32_t>(amount);
        else if (currency == "mojo")
            player.mojoUsedInMatch += static_cast<int32_t>(amount);
    }
}

} // namespace cb
