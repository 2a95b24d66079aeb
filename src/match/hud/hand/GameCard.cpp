/*
 * Runs the rules of playing a card from the hand: its cooldown, its income cost and the choice
 * between spawning now, spawning a little later and refusing. Init fills the slot and starts the
 * unfolding, then each Manage call steps the cooldown and refreshes whether the card looks active.
 * The static selected card is shared by the whole class, and the column reads it to decide about
 * its dead zone.
 */
#include "match/hud/hand/GameCard.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CardLayout.h"
#include "match/hud/hand/CardInfoHUD.h"
#include "match/hud/hand/HandHUD.h"
#include "match/players/PlayerManager.h"
#include "playerdata/cards/Card.h"

namespace cb {
namespace {

constexpr int kIncomeTolerance = IncomeDisplayer::kUnit;
constexpr float kCooldownTolerance = 1;
constexpr float kEmptySlotCooldown = 0.1f;
constexpr float kWarningSeconds = 3;

PlayerManager& Player()
{
    return *Core::Instance().playerManager;
}

ESpawnFlag SpawnFlagOf(ECardType a_type)
{
    if (a_type == ECardType::Tower)
        return ESpawnFlag::Tower;
    return a_type == ECardType::Spell ? ESpawnFlag::Spell : ESpawnFlag::Unit;
}

} // namespace

void GameCard::Describe(Type<GameCard>& a_type)
{
    a_type.Base<GenericCard>();
    a_type.Field("cardDisplayer", &GameCard::cardDisplayer);
    a_type.Field("cooldownImage", &GameCard::cooldownImage);
}

void GameCard::Init(int a_slotID, std::shared_ptr<Card> a_card, uint8_t a_level, uint8_t a_boostedLevel)
{
    cardData = std::move(a_card);
    level = a_level;
    cardDisplayer->SetCardInfos(cardData, level, ECardDisplayPreset::Ingame);
    cardDisplayer->MarkAsBoosted(a_boostedLevel != 0);
    // Card data gives the cooldown in milliseconds, so 12000 becomes 12 seconds. An empty slot
    // gets a short nonzero one, which it also starts with, while a real card starts ready.
    m_cooldown = cardData ? static_cast<float>(cardData->cooldown) / 1000 : kEmptySlotCooldown;
    m_cooldownLeft = cardData ? 0 : kEmptySlotCooldown;
    Refill(a_slotID, Unfold());
}

void GameCard::Manage()
{
    // The value is not clamped and may fall below zero, which IsInCooldownState reads as ready.
    // With cooldowns switched off it is held at zero.
    SetCooldownLeft(Player().allowCardCooldown ? m_cooldownLeft - Time::Delta() * Player().cooldownFactor : 0);
    // Income has its tolerance here but cooldown has none: with 0.6 seconds left the card is still
    // grey, yet SpawnCard accepts it.
    draggableObject->SetObjectActive(m_isPlayable && !IsInCooldownState() && MissingIncome() <= kIncomeTolerance);
}

int GameCard::IncomeCost() const
{
    return cardData ? cardData->incomeCost : 1;
}

int GameCard::MissingIncome() const
{
    // A card costing 4 with 3.2 units in the gauge lacks 0.8 of a unit, which is within the
    // tolerance.
    return IncomeCost() * IncomeDisplayer::kUnit - Player().RemainingIncome();
}

bool GameCard::IsInCooldownState(float a_offset) const
{
    return m_cooldownLeft > a_offset && Player().allowCardCooldown;
}

void GameCard::AdjustCooldownValue(float a_seconds)
{
    if (IsInCooldownState())
        SetCooldownLeft(m_cooldownLeft - a_seconds);
}

void GameCard::SetCooldownLeft(float a_seconds)
{
    m_cooldownLeft = a_seconds;
    cooldownImage->fillAmount = InverseLerp(0, m_cooldown, m_cooldownLeft);
    cooldownImage->SetActive(cooldownImage->fillAmount > 0.01f);
}

GenericCard::Preview GameCard::GetPreview() const
{
    if (!cardData)
        return {};
    return {cardData->ghostVisual, cardData->ghostRadius, cardData->spawnCount, SpawnFlagOf(cardData->type)};
}

bool GameCard::SpawnCard(SpawnRequestData a_request)
{
    if (MissingIncome() > kIncomeTolerance) {
        Warn("KEY_WARNING_FORBIDDEN_ACTION_INCOME", kWarningSeconds);
        return false;
    }
    if (IsInCooldownState(kCooldownTolerance)) {
        Warn("KEY_WARNING_FORBIDDEN_ACTION_COOLDOWN", kWarningSeconds);
        return false;
    }
    a_request.gameCard = this;
    // Past the two checks above, any shortfall left is within tolerance, so the request waits in
    // the player manager along with its full cost. That call may still refuse, and its answer is
    // passed on.
    if (MissingIncome() > 0 || IsInCooldownState())
        return Player().PreSpawnCard(std::move(a_request), IncomeCost() * IncomeDisplayer::kUnit);
    Player().SpawnCard(std::move(a_request));
    return true;
}

void GameCard::OnCardSelected()
{
    s_selectedCard = this;
    GenericCard::OnCardSelected();
    Hud().incomeDisplayer->SetCost(IncomeCost());
}

void GameCard::OnCardUnselected()
{
    // Another card may have taken the selection already, and must keep it. The reset comes before
    // the base call because that call reaches the column, which keeps its dead zone up while a
    // game card is selected.
    if (s_selectedCard == this)
        s_selectedCard.Reset();
    GenericCard::OnCardUnselected();
    Hud().incomeDisplayer->SetCost(0);
}

void GameCard::OnLongPointerClicked(bool a_isHeld)
{
    Hud().handHUD->cardInfoHUD->DisplayCardInfo(a_isHeld ? this : nullptr);
}

void GameCard::OnObjectStateSelected()
{
    cardDisplayer->cardLayout->SetBlackAndWhite(!draggableObject->IsCardActive());
}

} // namespace cb
