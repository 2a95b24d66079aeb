// What screens, answers and the match share while the game runs, and that no one manager owns.
#pragma once

#include "core/EScoreUnit.h"
#include "core/Manager.h"
#include "engine/base/Math.h"
#include "gamelink/protocol/ProtocolEnums.h"
#include "playerdata/ads/Ad.h"
#include "playerdata/records/LevelRecords.h"
#include "playerdata/records/MatchRecords.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cb {

class TempStorage : public Manager {
public:
    // An entry of the match catalogue.
    struct MatchInfo {
        MatchRecord info;
        std::optional<MatchDetails> details;
        int32_t rank = 0;
    };

    // The amounts of one currency that are credited but not shown yet, by the origin they will be shown under.
    class RewardToNotify {
    public:
        void Add(int32_t a_value, EGainOrigin a_origin);
        // Does nothing for an origin that was never added, and never carries an origin's amount past 0.
        void Remove(int32_t a_value, EGainOrigin a_origin);
        int32_t Get(EGainOrigin a_origin) const;
        int32_t GetTotal() const;
        void Clear() { m_rewards.clear(); }

    private:
        std::map<EGainOrigin, int32_t> m_rewards;
    };

    struct BadgesToNotify {
        int32_t badges = 0;
        std::string leagueGuid;
    };

    struct StarAnimData {
        Vec3 wPos{};
        EEntityMask mask{};
    };

    // Replaces the catalogue; a match that stays keeps its entry, with its rank and details. Of two records of one
    // name the first counts.
    void SetMatches(const std::vector<MatchRecord>& a_matches);
    // Both give null for a name outside the catalogue.
    std::shared_ptr<MatchInfo> GetMatchInfo(const std::string& a_matchName) const;
    std::shared_ptr<MatchInfo> SetMatchInfoDetail(const std::string& a_matchName, const MatchDetails& a_details);
    const std::vector<std::shared_ptr<MatchInfo>>& GetAllMatchInfo() const { return m_matches; }

    // Kept between runs. A group's leader also tells the server.
    void SetSelectedMatchName(const std::string& a_matchName, EMatchType a_type);
    std::string GetSelectedMatchName(EMatchType a_type) const;
    std::shared_ptr<MatchInfo> GetSelectedMatchInfo(EMatchType a_type) const;

    void SetMatchmakingMatches(std::vector<std::string> a_matchNames);
    bool WaitingMatchmaking() const { return m_waitingMatchmaking; }
    void SetWaitingMatchmaking(bool a_waiting);

    // Of two criteria of one name the first counts.
    void SetMatchmakingCriterias(const std::vector<Criteria>& a_criterias);
    // Null when unknown. Like that of a game mode, the pointer is not one to keep.
    const Criteria* GetMatchmakingCriteria(const std::string& a_name) const;
    const std::vector<Criteria>& MatchmakingCriterias() const { return m_matchmakingCriterias; }

    void SetGamemodesGamedata(const std::vector<GamemodeData>& a_gamemodes);
    const GamemodeData* GetGamemodesGamedata(const std::string& a_name) const;

    // The reward screens remove what they have shown, and the currency bar displays the balance less what is left.
    void AddRewardToNotify(EGainType a_type, EGainOrigin a_origin, int32_t a_value);
    void RemoveRewardToNotify(EGainType a_type, EGainOrigin a_origin, int32_t a_value);

    // Matches and matchmaking.
    bool matchInfoReceived = false;
    bool matchRankReceived = false;
    std::vector<std::string> matchmakingMatches;
    std::string matchmakingGuid;
    std::shared_ptr<MatchInfo> matchFallback;
    bool isAStoryMatch = true;
    int32_t selectedMatchProgressionId = -1;
    std::string gameModeName;
    EScoreUnit scoreUnit{};
    bool hasPlayedOnceDuringTheSession = false;
    bool hasPlayedSinceStart = false;
    bool canResume = false;
    bool isInCinematic = false;
    std::deque<StarAnimData> starAnimDataQueue;

    // Social features, leagues and ads.
    bool chatHistoryRetrieved = false;
    std::string playerToInviteAfterGroupCreation;
    double lastLeagueDataUpdate = 0;  // real time
    uint32_t clanCreationCost = 1000; // thunes
    std::vector<std::shared_ptr<Ad>> adsData;

    // Gains that wait to be shown.
    RewardToNotify thuneToNotify;
    RewardToNotify mojoToNotify;
    RewardToNotify ticketsToNotify;
    uint32_t xpToNotify = 0;
    BadgesToNotify badgesToNotify;
    uint32_t newLevelToNotify = 0;
    bool newMidLevelToNotify = false;
    std::string nextTimelineLabel;
    std::string nextRewardCalendarLabel;
    bool newRewardCalendar = false;
    std::string specificRewardAnim;
    std::vector<std::string> newCardsUnlocked;
    std::vector<std::string> newFramesUnlocked;
    std::vector<std::string> newPortraitsUnlocked;
    std::vector<std::string> newShopProductsUnlocked;
    std::vector<JsonGains::Gain> previousTimelineRewardsToNotify;
    std::vector<uint32_t> oldStarCounts; // By chest slot; empty until the chest row has been filled.

    // The tables and the pool behind GameUtility, through which they are read and written.
    struct Progress {
        std::vector<LevelData> levels;
        uint32_t currentRewardExp = 0;
        std::map<std::string, std::shared_ptr<const JsonLeagues::League>> leagues;
        std::vector<std::pair<EGainOrigin, std::vector<JsonGains::Gain>>> pooledGains; // In order of first use.
    } progress;

private:
    RewardToNotify* CurrencyToNotify(EGainType a_type);

    std::vector<std::shared_ptr<MatchInfo>> m_matches;
    std::vector<Criteria> m_matchmakingCriterias;
    std::map<std::string, GamemodeData> m_gamemodes;
    bool m_waitingMatchmaking = false;
};

} // namespace cb
