// The local player's side of a match: who they are, their income, their cooldowns and their spawn requests.
#pragma once

#include "core/Manager.h"
#include "core/ManagerViews.h"
#include "engine/base/FunctionRef.h"
#include "match/players/SpawnRequestData.h"
#include "match/world/entities/SpawnOptions.h"
#include "playerdata/TempStorage.h"

#include <map>
#include <span>

namespace cb {

class Entity;
class HUDPanel;

// Implemented by "VersionPanel".
class MatchGuidView {
public:
    virtual ~MatchGuidView() = default;
    virtual void SetMatchGuid(const std::string& a_guid) = 0;
};

// Income is counted in thousandths of a card's unit of cost. Times are server milliseconds.
class PlayerManager : public Manager, public LocalPlayerView {
public:
    static constexpr int kMaxIncome = 10'000;

    void Enter() override;
    void Manage() override;

    bool IsAdministrator() const override { return isAdmin; }
    uint8_t LocalPlayerId() const override { return playerId; }
    uint8_t LocalTeamId() const override { return teamId; }

    // The player whose side is shown: the local account's, or the one that a spectator follows.
    void SetSelfPlayer(uint8_t a_playerId);
    // Also sets up the tier gauge, from the match's record.
    void SetMatch(const std::string& a_guid, const std::string& a_matchName);
    // Forgets the match with its requests, whose cards are not told.
    void ClearMatch();
    // Kept between runs.
    void SetSpawnOffset(float a_value);

    // It is worked out from the last value set, so that it follows the server's clock exactly.
    int Income() const;
    // Less what the held request has reserved; it may be negative.
    int RemainingIncome() const { return Income() - m_reservedIncome; }
    // A time of 0 is now.
    void SetIncome(int a_value, int64_t a_serverTime);
    void RemoveIncome(int a_value, int64_t a_serverTime) { SetIncome(Income() - a_value, a_serverTime); }
    // The new rate applies from the last value set.
    void SetIncomeFactor(float a_incomeFactor, float a_boostFactor);
    bool CanPopWithIncome(int a_value) const { return popMax >= currentPop + a_value; }

    void EnableCardCooldown(bool a_value);
    void ResetAllCardsCooldown();
    // Running cooldowns are corrected for the time since the server began to apply the factor.
    void SetCooldownFactor(float a_factor, int64_t a_sinceTime);

    // Holds a request until the income and the card's cooldown allow it. False while another is held.
    bool PreSpawnCard(SpawnRequestData a_request, int a_reservedIncome);
    void SpawnCard(SpawnRequestData a_request);
    void ResetPreSpawn();
    // Null unless it has been sent and not answered.
    const SpawnRequestData* GetSpawnRequestData(uint8_t a_requestId) const;
    // The server's two answers. A success charges the card. Neither does anything for a request that is not waiting.
    void CardSpawned(uint8_t a_requestId, std::span<const uint32_t> a_entityIds);
    void CardAbord(uint8_t a_requestId);
    // Charges a card of the hand that the server has played for the player. Throws for a slot beyond the hand.
    void CardPlayedByServer(uint8_t a_slotId);

    // That of baseEntityId, or null.
    Entity* BaseEntity() const;
    // An entity leaves these two lists when it is released. An index beyond them gives null.
    void AddDefenseEntity(Entity& a_entity) { m_defenseEntities.Add(a_entity); }
    void RemoveDefenseEntity(Entity& a_entity) { m_defenseEntities.Remove(a_entity); }
    int GetDefenseEntityCount() const { return m_defenseEntities.Count(); }
    Entity* GetDefenseEntity(int a_index) const { return m_defenseEntities.At(a_index); }
    void AddAttackEntity(Entity& a_entity) { m_attackEntities.Add(a_entity); }
    void RemoveAttackEntity(Entity& a_entity) { m_attackEntities.Remove(a_entity); }
    int GetAttackEntityCount() const { return m_attackEntities.Count(); }
    Entity* GetAttackEntity(int a_index) const { return m_attackEntities.At(a_index); }

    Ref<HUDPanel> hudPanelRef;
    // These three are empty outside a match.
    std::string matchGuid;
    std::string matchName;
    std::shared_ptr<TempStorage::MatchInfo> matchInfo;
    std::string lastMatchGuid; // Stays after the match, for bug reports.
    uint8_t teamId = kUnset;
    uint8_t playerId = kUnset;
    bool isSpectator = false;
    bool isAdmin = false;
    uint32_t baseEntityId = 0;
    // Spent on boosters during this match.
    int32_t thuneUsedInMatch = 0;
    int32_t mojoUsedInMatch = 0;

    float oneBulletLoadingTime = 2; // The time that a thousandth takes to come, at factor 1.
    float incomeFactor = 0;
    float boostIncomeFactor = 0;
    bool allowCardCooldown = true;
    float cooldownFactor = 1;
    int popMax = 24;
    int currentPop = 0;
    float spawnOffset = 2; // How far above the pointer a preview is held, in steps of 3% of the screen's height.

private:
    // The reference to a released entity is empty, and is not counted.
    class EntityList {
    public:
        void Add(Entity& a_entity);
        void Remove(Entity& a_entity);
        int Count() const;
        Entity* At(int a_index) const;

    private:
        std::vector<Ref<Entity>> m_entities;
    };

    void ForEachHandCard(FunctionRef<void(GameCard&)> a_visit) const;
    void ShowIncome() const;
    void Charge(GameCard& a_card);
    void Send(SpawnRequestData& a_request);
    // Takes a request out of the waiting table, and frees what it had reserved.
    std::optional<SpawnRequestData> TakeRequest(uint8_t a_requestId);

    int m_incomeAt = 0;
    int64_t m_incomeTime = 0;
    float m_incomeLoadingSpeed = 0; // ms a thousandth; nothing comes until it is positive
    int m_reservedIncome = 0;
    std::optional<SpawnRequestData> m_preSpawnRequestData; // It stays here, once sent, until it is answered.
    std::map<uint8_t, SpawnRequestData> m_spawnCardWaitingMap;
    uint8_t m_spawnRequestCounter = 0;
    EntityList m_defenseEntities;
    EntityList m_attackEntities;
};

} // namespace cb
