// The answers about the account and the player's own state.
#pragma once

#include "playerdata/records/CardRecords.h"
#include "playerdata/records/ClanRecords.h"
#include "playerdata/records/LevelRecords.h"
#include "playerdata/records/MatchRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

// The answer of CreateUser and of RetrieveUserAccount.
struct Credentials_ResponseJson {
    std::string guid;
    std::string password;

    // Pairs each JSON key with its member. As a template it takes any visitor that can be called
    // with a key and a member. The keys are the contract with the server: a member can be renamed
    // freely, its key cannot.
    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("password", password);
    }
};

// The credentials may be empty, and the callback then keeps the stored ones. The token is still
// text here, and ApiToken::Parse turns it into one.
struct RetrieveApiToken_ResponseJson {
    std::string guid;
    std::string password;
    std::string token;
    std::string nickname;
    std::string identifier;
    bool oldPlayer = false;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("password", password);
        a_json("token", token);
        a_json("nickname", nickname);
        a_json("identifier", identifier);
        a_json("oldPlayer", oldPlayer);
    }
};

struct RetriveNotifierAddress_ResponseJson {
    std::string notifierAddress;

    void Fields(auto& a_json) { a_json("notifierAddress", notifierAddress); }
};

// Serves the player and others alike, but not every member counts for both: the callback uses
// currentRewardExp only for the player, and online only for somebody else.
struct RetrievePlayerInfo_ResponseJson {
    struct ClanInfo {
        std::string guid;
        std::string name;
        BlazonRecord blazon;

        // A nested type has its own Fields, so the outer list can name it like a plain value.
        void Fields(auto& a_json)
        {
            a_json("guid", guid);
            a_json("name", name);
            a_json("blazon", blazon);
        }
    };

    std::string nickname;
    // An amount of experience, not a level, although the callback hands it to SetLevel.
    uint32_t currentExp = 0;
    uint32_t currentRewardExp = 0;
    std::string avatarPortrait;
    std::string avatarFrame;
    ClanInfo clan;
    bool online = false;
    int32_t creationTime = 0;

    void Fields(auto& a_json)
    {
        a_json("nickname", nickname);
        a_json("currentExp", currentExp);
        a_json("currentRewardExp", currentRewardExp);
        a_json("avatarPortrait", avatarPortrait);
        a_json("avatarFrame", avatarFrame);
        a_json("clan", clan);
        a_json("online", online);
        a_json("creationTime", creationTime);
    }
};

struct RetrievePlayerLeagues_ResponseJson {
    std::vector<LeagueStanding> leagues;

    void Fields(auto& a_json) { a_json("leagues", leagues); }
};

struct RetrievePlayerResources_ResponseJson {
    struct Life {
        int32_t regenInterval = 0;
        // A span of seconds counted from the answer, not a point in time; the callback adds the
        // current clock to it.
        int32_t nextRegenIn = 0;
        int32_t value = 0;
        int32_t max = 0;

        void Fields(auto& a_json)
        {
            a_json("regenInterval", regenInterval);
            a_json("nextRegenIn", nextRegenIn);
            a_json("value", value);
            a_json("max", max);
        }
    };

    uint32_t thune = 0;
    uint32_t mojo = 0;
    Life life;
    // Matched by name against the inventory's items; names without an item are passed over.
    std::vector<BoosterCount> boosters;
    std::vector<CardPieceCount> cardPieces;

    void Fields(auto& a_json)
    {
        a_json("thune", thune);
        a_json("mojo", mojo);
        a_json("life", life);
        a_json("boosters", boosters);
        a_json("cardPieces", cardPieces);
    }
};

// Cards carry a level, while portraits and frames are simply owned or not, so a list of names is
// enough for them.
struct RetrievePlayerCollections_ResponseJson {
    struct OwnedCard {
        std::string name;
        // One byte, so 0 to 255. Standard streams print this type as a character, so widen it
        // before writing it out as a number.
        uint8_t level = 0;

        void Fields(auto& a_json)
        {
            a_json("name", name);
            a_json("level", level);
        }
    };

    std::vector<OwnedCard> cards;
    std::vector<std::string> portraits;
    std::vector<std::string> frames;

    void Fields(auto& a_json)
    {
        a_json("cards", cards);
        a_json("portraits", portraits);
        a_json("frames", frames);
    }
};

struct RetrievePlayerHands_ResponseJson {
    std::vector<HandRecord> hands;

    void Fields(auto& a_json) { a_json("hands", hands); }
};

struct RetrievePlayerActiveHandIndex_ResponseJson {
    // Starts at 0, which is also a valid index, so the value alone does not tell a default from an
    // answer.
    uint32_t activeHandIndex = 0;

    void Fields(auto& a_json) { a_json("activeHandIndex", activeHandIndex); }
};

} // namespace cb
