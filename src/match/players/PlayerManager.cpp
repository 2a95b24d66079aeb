/*
 * Keeps the local player's side of a match: whom this client follows, the income and the cards it
 * asks the server to spawn. PreSpawnCard holds a request until Manage finds enough income, while
 * SpawnCard sends at once; both end in Send, which files the request by id. CardSpawned, CardAbord
 * or a timeout takes it out again and tells the card and the ghost. Income is not counted up frame
 * by frame but computed from a value, an instant and a speed.
 */
#include "match/players/PlayerManager.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "engine/storage/Storage.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/hud/hand/BoosterCard.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/placement/Ghost.h"
#include "match/hud/tier/TierWidget.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/TeamManager.h"
#include "match/world/entities/EntityManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

constexpr std::string_view kSpawnOffsetKey = "PlayerManagerSpawnOffset";
// In ms. A request left unanswered for longer is treated like a refused one.
constexpr int64_t kAnswerTimeout = 3000;

// Subtracted as integers, since a float cannot hold a server time; unsigned, so that an absurd one only wraps.
double MillisecondsSince(int64_t a_serverTime)
{
    // Turned back to signed after the subtraction, so an instant still to come gives a negative
    // number.
    return static_cast<double>(
        static_cast<int64_t>(static_cast<uint64_t>(ServerNow()) - static_cast<uint64_t>(a_serverTime)));
}

void TellCard(const SpawnRequestData& a_request, bool a_success)
{
    if (a_request.gameCard)
        a_request.gameCard->OnCardSpawn(a_success);
    if (a_request.boosterCard)
        a_request.boosterCard->OnCardSpawn(a_success);
}

void ShowTiers(const TempStorage::MatchInfo* a_match)
{
    HUDWidgetManager& widgets = *Core::Instance().hudWidgetManager;
    // Hidden first, so that the tiers of an earlier match don't stay on view when a check below
    // returns.
    widgets.DisplayWidget(EHudWidgetType::Tier, false);
    const TierWidget* widget = widgets.GetWidget<TierWidget>(EHudWidgetType::Tier);
    if (!widget || !a_match || a_match->info.tiersToDisplay == 0 || a_match->info.tiers.empty())
        return;
    widget->GetTierDisplayer().SetTiers(a_match->info);
    widgets.DisplayWidget(EHudWidgetType::Tier, true);
}

} // namespace

void PlayerManager::Enter()
{
    spawnOffset = Prefs().GetFloat(kSpawnOffsetKey, spawnOffset);
}

void PlayerManager::Manage()
{
    ShowIncome();
    if (hudPanelRef)
        hudPanelRef->Manage();

    // A held request stays here after it is sent, until it is answered; the test of sendTime keeps
    // it from being sent again every frame. A game card in cooldown delays it even when the income
    // suffices.
    if (auto& held = m_preSpawnRequestData; held && !held->sendTime && Income() >= m_reservedIncome) {
        if (!held->gameCard || !held->gameCard->IsInCooldownState())
            Send(*held);
    }

    const auto isOverdue = [](const auto& a_entry) {
        return MillisecondsSince(*a_entry.second.sendTime) > kAnswerTimeout;
    };
    // CardAbord erases the entry, which ends the life of its iterator, so the search starts again
    // from the beginning after each one.
    for (auto overdue = std::ranges::find_if(m_spawnCardWaitingMap, isOverdue); overdue != m_spawnCardWaitingMap.end();
         overdue = std::ranges::find_if(m_spawnCardWaitingMap, isOverdue))
        CardAbord(overdue->first);
}

void PlayerManager::SetSelfPlayer(uint8_t a_playerId)
{
    const Core& core = Core::Instance();
    const PlayerInfo* player = core.teamManager->GetPlayerById(a_playerId);
    playerId = a_playerId;
    // An unknown player, or one whose guid is not the local profile's, is only watched. The team
    // still follows the watched player, or is unset when there is none.
    isSpectator = !player || player->guid != Self().Guid();
    teamId = player ? player->teamId : kUnset;
    // Comes after the fields above are set, so that the colours and the event handlers work with
    // the new player.
    core.teamManager->RefreshTeamsColor();
    core.eventManager->FireEvent("UpdateHandsPacketReceived");
    core.eventManager->FireEvent("OnSelfPlayerUpdate");
}

void PlayerManager::SetMatch(const std::string& a_guid, const std::string& a_matchName)
{
    const Core& core = Core::Instance();
    // lastMatchGuid keeps its value through ClearMatch, which empties matchGuid.
    lastMatchGuid = matchGuid = a_guid;
    matchName = a_matchName;
    matchInfo = core.tempStorage->GetMatchInfo(matchName);
    if (auto* versionPanel = core.uiManager->FindPanel<MatchGuidView>("VersionPanel"))
        versionPanel->SetMatchGuid(matchGuid);
    core.eventManager->FireEvent("UpdateGameLobbyMatchInfo");
    ShowTiers(matchInfo.get());
}

void PlayerManager::ClearMatch()
{
    matchGuid.clear();
    matchName.clear();
    matchInfo.reset();
    baseEntityId = 0;
    allowCardCooldown = true;
    cooldownFactor = 1;
    // Dropped without a word to cards or ghosts. An answer that comes later finds no entry and is
    // ignored.
    m_spawnCardWaitingMap.clear();
    ResetPreSpawn();
}

void PlayerManager::SetSpawnOffset(float a_value)
{
    spawnOffset = a_value;
    Prefs().SetFloat(kSpawnOffsetKey, a_value);
}

int PlayerManager::Income() const
{
    // m_incomeLoadingSpeed is the ms that one unit of income takes, and 0 stops the gain. With 10
    // at the start and 500 ms a unit, 1750 ms later 3.5 is cut to 3, which makes 13 before the
    // clamp.
    const double gained =
        m_incomeLoadingSpeed > 0 ? std::trunc(MillisecondsSince(m_incomeTime) / m_incomeLoadingSpeed) : 0;
    // Clamped while still a double, because a huge gain would not fit the int.
    return static_cast<int>(std::clamp<double>(m_incomeAt + gained, 0, kMaxIncome));
}

void PlayerManager::SetIncome(int a_value, int64_t a_serverTime)
{
    m_incomeAt = a_value;
    // A time of 0 means now. The value and its instant belong together, since Income counts on
    // from both.
    m_incomeTime = a_serverTime == 0 ? ServerNow() : a_serverTime;
}

void PlayerManager::SetIncomeFactor(float a_incomeFactor, float a_boostFactor)
{
    incomeFactor = a_incomeFactor;
    boostIncomeFactor = a_boostFactor;
    // A higher factor shortens the time per unit: 2000 ms at a factor of 2 gives 1000. The new
    // speed applies from m_incomeTime on, not from this call. The boost factor is stored and shown
    // but does not enter here.
    m_incomeLoadingSpeed = a_incomeFactor > 0 ? oneBulletLoadingTime / a_incomeFactor : 0;
    if (hudPanelRef)
        hudPanelRef->incomeDisplayer->SetIncomeFactor(a_incomeFactor, a_boostFactor);
}

void PlayerManager::ShowIncome() const
{
    if (hudPanelRef)
        hudPanelRef->incomeDisplayer->SetIncome(Income());
}

void PlayerManager::ForEachHandCard(FunctionRef<void(GameCard&)> a_visit) const
{
    // Without a HUD panel there are no cards to visit, and the loop ends at once.
    for (int slot = 0; hudPanelRef && slot < hudPanelRef->handHUD->CardCount(); ++slot)
        a_visit(*hudPanelRef->handHUD->GetCard<GameCard>(slot));
}

void PlayerManager::EnableCardCooldown(bool a_value)
{
    allowCardCooldown = a_value;
    ResetAllCardsCooldown();
}

void PlayerManager::ResetAllCardsCooldown()
{
    ForEachHandCard([](GameCard& a_card) { a_card.ResetCooldown(); });
}

void PlayerManager::SetCooldownFactor(float a_factor, int64_t a_sinceTime)
{
    // Makes up for the time since a_sinceTime, during which the cards ran on the old factor: from
    // 1 to 1.5, 4 seconds late, gives 2. It needs the old cooldownFactor, so that is replaced
    // last.
    const float correction = (a_factor - cooldownFactor) * static_cast<float>(MillisecondsSince(a_sinceTime) / 1000);
    ForEachHandCard([correction](GameCard& a_card) { a_card.AdjustCooldownValue(correction); });
    cooldownFactor = a_factor;
}

bool PlayerManager::PreSpawnCard(SpawnRequestData a_request, int a_reservedIncome)
{
    // Only one request can be held at a time. A refused one gets no id.
    if (m_preSpawnRequestData)
        return false;
    a_request.packet.requestId = ++m_spawnRequestCounter;
    m_preSpawnRequestData = std::move(a_request);
    m_reservedIncome = a_reservedIncome;
    ShowIncome();
    return true;
}

void PlayerManager::SpawnCard(SpawnRequestData a_request)
{
    a_request.packet.requestId = ++m_spawnRequestCounter;
    Send(a_request);
}

void PlayerManager::Send(SpawnRequestData& a_request)
{
    // Written to the caller's request before the copy is filed: this marks a held request as sent,
    // and gives the filed one the time that the timeout in Manage needs.
    a_request.sendTime = ServerNow();
    m_spawnCardWaitingMap.try_emplace(a_request.packet.requestId, a_request);
    Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game, a_request.packet);
}

void PlayerManager::ResetPreSpawn()
{
    m_preSpawnRequestData.reset();
    m_reservedIncome = 0;
    ShowIncome();
}

const SpawnRequestData* PlayerManager::GetSpawnRequestData(uint8_t a_requestId) const
{
    const auto found = m_spawnCardWaitingMap.find(a_requestId);
    return found == m_spawnCardWaitingMap.end() ? nullptr : &found->second;
}

std::optional<SpawnRequestData> PlayerManager::TakeRequest(uint8_t a_requestId)
{
    // Taking the entry out means that a second answer, or one after the timeout, finds nothing.
    const auto entry = m_spawnCardWaitingMap.extract(a_requestId);
    if (!entry)
        return std::nullopt;
    // A held request is also in the map once sent. The ids are compared so that the answer to a
    // SpawnCard request doesn't release another one that is still held.
    if (m_preSpawnRequestData && m_preSpawnRequestData->packet.requestId == a_requestId)
        ResetPreSpawn();
    return std::move(entry.mapped());
}

void PlayerManager::CardSpawned(uint8_t a_requestId, std::span<const uint32_t> a_entityIds)
{
    const std::optional<SpawnRequestData> request = TakeRequest(a_requestId);
    if (!request)
        return;
    // The income is charged only now that the spawn is confirmed, so CardAbord has nothing to give
    // back.
    if (request->gameCard)
        Charge(*request->gameCard);
    if (Ghost* ghost = request->ghost) {
        // A unit's preview stays until the unit is there; a spell has nothing to wait for.
        if (a_entityIds.empty() || HasAny(ghost->spawnFlag, ESpawnFlag::Spell | ESpawnFlag::BoosterSpell))
            ghost->Release(true);
        else
            ghost->spawnedEntityId = a_entityIds.front();
    }
    TellCard(*request, true);
}

void PlayerManager::CardAbord(uint8_t a_requestId)
{
    if (const std::optional<SpawnRequestData> request = TakeRequest(a_requestId)) {
        if (request->ghost)
            request->ghost->Release(true);
        TellCard(*request, false);
    }
}

// The server names a slot and no request, so there is nothing to take from the waiting map, but
// the card is charged as usual.
void PlayerManager::CardPlayedByServer(uint8_t a_slotId)
{
    if (!hudPanelRef)
        return;
    GameCard& card = *hudPanelRef->handHUD->GetCard<GameCard>(a_slotId);
    Charge(card);
    card.OnCardSpawn(true);
}

void PlayerManager::Charge(GameCard& a_card)
{
    RemoveIncome(a_card.IncomeCost() * IncomeDisplayer::kUnit, 0);
    a_card.FillCooldown();
}

Entity* PlayerManager::BaseEntity() const
{
    const EntityManager* entities = Core::Instance().entityManager;
    // Null as well when there is no entity manager.
    return entities ? entities->GetEntityWithId(baseEntityId) : nullptr;
}

void PlayerManager::EntityList::Add(Entity& a_entity)
{
    if (std::ranges::count(m_entities, &a_entity, &Ref<Entity>::Get) == 0)
        m_entities.emplace_back(&a_entity);
}

void PlayerManager::EntityList::Remove(Entity& a_entity)
{
    // Also sweeps out references that have become null; until then Count and At pass over them.
    std::erase_if(m_entities, [&](const Ref<Entity>& a_listed) { return !a_listed || a_listed == &a_entity; });
}

int PlayerManager::EntityList::Count() const
{
    return static_cast<int>(std::ranges::count_if(m_entities, &Ref<Entity>::Get));
}

Entity* PlayerManager::EntityList::At(int a_index) const
{
    for (Entity* entity : m_entities) {
        // The index counts only the entries that are not null: in a list of A, null, B, index 1
        // gives B. A negative index, or one past the end, gives null.
        if (entity && a_index-- == 0)
            return entity;
    }
    return nullptr;
}

} // namespace cb
