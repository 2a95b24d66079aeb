// The rules of rewards: reading gains, applying them and showing them; the level and league tables.
#pragma once

#include "playerdata/records/CardRecords.h"
#include "playerdata/records/LevelRecords.h"
#include "playerdata/records/MatchRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

namespace GameUtility {

// The words of the server. An unknown one gives the first enumerator.
EGainType ParseGainType(std::string_view a_word);
EGainOrigin ParseGainOrigin(std::string_view a_word);
ERarity ParseRarity(std::string_view a_word);
EGuaranteeType ParseGuaranteeType(std::string_view a_word);

// Applies the gains to the player's data at once and, unless silent, records what must still be shown.
//
// Up-to-date totals replace the local ones, and the amounts are then not added again. Currencies are held back from
// the currency bar under `a_shownAs`, the origin whose screen will release them: by default the payload's own, and
// None when no screen will. A payload of no known origin holds nothing back.
void TreatGains(const JsonGains& a_payload, bool a_silent = false,
                const std::optional<UpToDatePlayerInfo>& a_upToDate = std::nullopt,
                std::optional<EGainOrigin> a_shownAs = std::nullopt);

// Pools gains, applied already, for the reward screen. Ignored for the origin None.
void AddNewGains(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin a_origin);

// Opens the next screen that is due: division, level-up, then the rewards of one origin. Each calls this again when
// it closes, and "CheckResourcesToNotify" ends the chain.
void DisplayGainNotification();

// The level table: level N is entry N - 1. Empty until the gamedata has come.
const std::vector<LevelData>& ExpData();
bool HasXpSteps();
void SetXpSteps(std::vector<LevelData> a_levels);
// 0 without a table and beyond its end, but 1 for no experience at all.
uint32_t GetLevel(uint32_t a_xp);
// The experience at which a level begins and ends; 0 outside the table.
uint32_t GetPreviousXpStep(uint32_t a_level);
uint32_t GetNextXpStep(uint32_t a_level);

// The experience up to which mid-level rewards have been claimed.
uint32_t CurrentRewardExp();
void SetCurrentRewardExp(uint32_t a_xp);

void AddLeague(JsonLeagues::League a_league);
void RemoveLeague(const std::string& a_guid);
void ClearAllLeagues();
// Null for an unknown guid.
std::shared_ptr<const JsonLeagues::League> GetLeague(const std::string& a_guid);
// The number of thresholds that the badges reach; -1 for an unknown league.
int GetLeagueDivisonIndex(const std::string& a_leagueGuid, uint32_t a_badges);

enum class EMatchCriteriaCheck {
    Error,
    AllowedForRanked,
    AllowedForFriendly,
    WaitingPlayers,
    MissingPlayersForFriendly,
    TooMuchPlayers
};

// Whether the player's group fits a team format.
EMatchCriteriaCheck IsCriteriaAllowedForMatchmaking(const std::string& a_criteriaName);
EMatchCriteriaCheck IsCriteriaAllowedForMatchmaking(const Criteria* a_criteria);

} // namespace GameUtility

} // namespace cb
