// The answers about matches, their ranks and their custom instances.
#pragma once

#include "playerdata/records/MatchRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct RetrieveMatchmakingMatchs_ResponseJson {
    std::vector<std::string> matches;

    // Ties each JSON key to the member that it belongs to. Any callable that accepts a key and a
    // member will do, so a new member needs its line here as well.
    void Fields(auto& a_json) { a_json("matches", matches); }
};

struct RetrieveAllMatchDetails_ResponseJson {
    std::vector<MatchDetails> matches;

    void Fields(auto& a_json) { a_json("matches", matches); }
};

struct RetrieveMatchRanks_ResponseJson {
    struct Rank {
        // RetrieveMatchRanks_Callback unpacks this record by position, as name and rank, so the
        // order of the two members matters.
        std::string match;
        int32_t rank = 0;

        void Fields(auto& a_json)
        {
            a_json("match", match);
            a_json("rank", rank);
        }
    };

    std::vector<Rank> ranks;

    void Fields(auto& a_json) { a_json("ranks", ranks); }
};

struct RetrieveMatchLeaderboard_ResponseJson {
    // The order of the rows is not relied on: the callback sorts them by position before they are
    // shown.
    std::vector<LeaderboardRow> leaderboard;

    void Fields(auto& a_json) { a_json("leaderboard", leaderboard); }
};

struct RetrieveMatchCreationList_ResponseJson {
    std::vector<CreatableMatch> matches;

    void Fields(auto& a_json) { a_json("matches", matches); }
};

struct RetrieveMatchInstances_ResponseJson {
    std::vector<MatchInstance> instances;

    void Fields(auto& a_json) { a_json("instances", instances); }
};

// Sent by the notifier, and the answer of PlayTutorial.
struct MatchmakingCompleted_MessageJson {
    // Has to pass ParseGameToken before the tutorial's game mode is started.
    std::string token;
    std::string guid;
    bool isSpectator = false;

    void Fields(auto& a_json)
    {
        a_json("token", token);
        a_json("guid", guid);
        a_json("isSpectator", isSpectator);
    }
};

} // namespace cb
