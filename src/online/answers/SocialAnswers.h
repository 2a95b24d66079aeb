// The answers about the group, clans and the clan chat.
#pragma once

#include "playerdata/records/ClanRecords.h"
#include "playerdata/records/LevelRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cb {

// The two codes of a freshly created group: one to join it, one to watch it.
struct CreateGroup_ResponseJson {
    std::string inviteCode;
    // The same kind of code is called spectateCode in RetrieveGroupInfo_ResponseJson. The keys
    // differ between the two answers, so the spellings must not be unified.
    std::string spectatorCode;

    void Fields(auto& a_json)
    {
        a_json("inviteCode", inviteCode);
        a_json("spectatorCode", spectatorCode);
    }
};

// Also the notifier's GROUP_UPDATE.
struct RetrieveGroupInfo_ResponseJson {
    std::string inviteCode;
    std::string spectateCode;
    // The three lists hold guids only; names and portraits have to be found elsewhere.
    std::vector<std::string> membersGuid;
    std::vector<std::string> spectatorsGuid;
    std::vector<std::string> pendingGuid;
    // A guid as well, to be compared with the entries of membersGuid.
    std::string ownerGuid;
    std::string data; // The JSON text of a GroupData_MessageJson.

    void Fields(auto& a_json)
    {
        a_json("inviteCode", inviteCode);
        a_json("spectateCode", spectateCode);
        a_json("membersGuid", membersGuid);
        a_json("spectatorsGuid", spectatorsGuid);
        a_json("pendingGuid", pendingGuid);
        a_json("ownerGuid", ownerGuid);
        a_json("data", data);
    }
};

// Takes a second parse: the group answer delivers this object as text inside its data string, not
// as a nested object.
struct GroupData_MessageJson {
    // Optional, so that a group without a selected match differs from one whose match is an empty
    // string.
    std::optional<std::string> selectedMatch;

    void Fields(auto& a_json) { a_json("selectedMatch", selectedMatch); }
};

// Only the guid comes back; the clan's details have their own answer.
struct CreateClan_ResponseJson {
    std::string clanGuid;

    void Fields(auto& a_json) { a_json("clanGuid", clanGuid); }
};

struct RetrieveClanInfo_ResponseJson {
    // Mirrors a nested object: the count sits at story.totalStarCount in a member, not beside the
    // name.
    struct Story {
        uint32_t totalStarCount = 0;

        void Fields(auto& a_json) { a_json("totalStarCount", totalStarCount); }
    };

    // One player of the clan, with enough detail to draw a member row without asking for each
    // profile.
    struct Member {
        std::string guid;
        std::string name;
        std::string portrait;
        std::string frame;
        // Solitary until the parser writes a role, so a fresh member never holds an undefined
        // value.
        EClanRole role = EClanRole::Solitary;
        uint32_t level = 0;
        bool online = false;
        Story story;
        std::vector<LeagueStanding> leagues;

        void Fields(auto& a_json)
        {
            a_json("guid", guid);
            a_json("name", name);
            a_json("portrait", portrait);
            a_json("frame", frame);
            a_json("role", role);
            a_json("level", level);
            a_json("online", online);
            // Story and leagues have their own layout, which the visitor reaches through the types
            // of these members.
            a_json("story", story);
            a_json("leagues", leagues);
        }
    };

    std::string guid;
    std::string name;
    std::string localization;
    BlazonRecord blazon;
    uint32_t minLevel = 0;
    // Sent by the server apart from players; nothing here keeps it equal to the size of that list.
    uint32_t memberCount = 0;
    uint32_t averageLevel = 0;
    bool isPrivate = false;
    std::vector<Member> players;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("name", name);
        a_json("localization", localization);
        a_json("blazon", blazon);
        a_json("minLevel", minLevel);
        a_json("memberCount", memberCount);
        a_json("averageLevel", averageLevel);
        a_json("isPrivate", isPrivate);
        a_json("players", players);
    }
};

// Lists clans in the short ClanSummary form, without the member list of
// RetrieveClanInfo_ResponseJson.
struct RetrieveClans_ResponseJson {
    std::vector<ClanSummary> clans;

    void Fields(auto& a_json) { a_json("clans", clans); }
};

struct RetrieveChatHistory_ResponseJson {
    // Carries the sender's nickname next to the guid, so that a line can be shown even when the
    // sender is not otherwise known.
    struct Message {
        std::string playerGuid;
        std::string nickname;
        std::string message;
        // 64 bits wide: milliseconds since 1970 would not fit into 32, and seconds would run out
        // in 2106.
        uint64_t timestamp = 0;

        void Fields(auto& a_json)
        {
            a_json("playerGuid", playerGuid);
            a_json("nickname", nickname);
            a_json("message", message);
            a_json("timestamp", timestamp);
        }
    };

    // Nothing here sorts by timestamp, so a reader that needs a certain order has to see to it.
    std::vector<Message> messages;

    void Fields(auto& a_json) { a_json("messages", messages); }
};

} // namespace cb
