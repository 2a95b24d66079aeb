// The records that the notifier's messages carry.
#pragma once

#include "playerdata/records/ClanRecords.h"

#include <cstdint>
#include <string>

namespace cb {

// As in the other records, Fields ties each JSON key to a member. A new member is read only once
// it is listed there.
struct ClanChat_MessageJson {
    std::string from;
    std::string content;
    // Goes to the chat as it comes, without conversion.
    uint64_t timestamp = 0;

    void Fields(auto& a_json)
    {
        a_json("from", from);
        a_json("content", content);
        a_json("timestamp", timestamp);
    }
};

struct ClanJoin_MessageJson {
    // May name a player without a profile; OnClanJoin then adds one.
    std::string joiningPlayerGuid;

    void Fields(auto& a_json) { a_json("joiningPlayerGuid", joiningPlayerGuid); }
};

struct ClanLeave_MessageJson {
    std::string leavingPlayerGuid;

    void Fields(auto& a_json) { a_json("leavingPlayerGuid", leavingPlayerGuid); }
};

struct ClanLeaderUpdate_MessageJson {
    std::string oldLeader;
    std::string newLeader;

    void Fields(auto& a_json)
    {
        a_json("oldLeader", oldLeader);
        a_json("newLeader", newLeader);
    }
};

struct ClanRoleUpdate_MessageJson {
    std::string memberGuid;
    // Stays Solitary unless the message sets a role.
    EClanRole newClanRole = EClanRole::Solitary;

    void Fields(auto& a_json)
    {
        a_json("memberGuid", memberGuid);
        a_json("newClanRole", newClanRole);
    }
};

// Also its cancellation, which names no sender.
struct GroupInvitation_MessageJson {
    // The key by which a cancellation finds the invitation to remove.
    std::string invitationCode;
    std::string senderGuid;

    void Fields(auto& a_json)
    {
        a_json("invitationCode", invitationCode);
        a_json("senderGuid", senderGuid);
    }
};

struct GroupOwnerUpdate_MessageJson {
    std::string newOwnerGuid;

    void Fields(auto& a_json) { a_json("newOwnerGuid", newOwnerGuid); }
};

struct LeagueUpdate_MessageJson {
    std::string leagueName;
    // The new total and not a difference: it replaces the league's points.
    int32_t newPoints = 0;

    void Fields(auto& a_json)
    {
        a_json("leagueName", leagueName);
        a_json("newPoints", newPoints);
    }
};

struct MaintenanceIn_MessageJson {
    uint32_t seconds = 0;

    void Fields(auto& a_json) { a_json("seconds", seconds); }
};

// A matchmaking that has started, been cancelled or failed.
struct Matchmaking_MessageJson {
    // Compared with the guid in TempStorage when a matchmaking is cancelled or fails.
    std::string guid;
    // Read only for PLAYER_MATCHMAKING_STARTED.
    std::string criteria;
    // Read only for MATCHMAKING_FAILED, where it is the text key of the popup.
    std::string reason;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("criteria", criteria);
        a_json("reason", reason);
    }
};

struct PlayerStatus_MessageJson {
    // Whether the player came or went isn't in the record; the message type tells it.
    std::string playerGuid;

    void Fields(auto& a_json) { a_json("playerGuid", playerGuid); }
};

} // namespace cb
