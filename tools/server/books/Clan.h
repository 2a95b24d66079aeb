// A clan and its chat. Who belongs to it is written in the accounts.
#pragma once

#include "tools/server/rules/Reward.h"

namespace cb::server {

// Describes a clan as plain structs, which Table keeps as one JSON document per clan. Each Fields
// hands its members by name to the visitor it is given, so blazon and chat are nested inside the
// clan's document. The quoted names are the stored keys, and renaming one cuts the link to
// documents already written.
struct BlazonColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    void Fields(auto& a_json)
    {
        a_json("r", r);
        a_json("g", g);
        a_json("b", b);
        a_json("a", a);
    }
};

struct Blazon {
    uint16_t backgroundId = 0;
    uint16_t foregroundId = 0;
    uint16_t iconId = 0;
    BlazonColor backgroundColor;
    BlazonColor foregroundColor;
    BlazonColor outlineColor;

    void Fields(auto& a_json)
    {
        a_json("backgroundId", backgroundId);
        a_json("foregroundId", foregroundId);
        a_json("iconId", iconId);
        a_json("backgroundColor", backgroundColor);
        a_json("foregroundColor", foregroundColor);
        a_json("outlineColor", outlineColor);
    }
};

struct ChatLine {
    std::string playerGuid;
    std::string nickname;
    std::string message;
    Seconds timestamp = 0;

    void Fields(auto& a_json)
    {
        a_json("playerGuid", playerGuid);
        a_json("nickname", nickname);
        a_json("message", message);
        a_json("timestamp", timestamp);
    }
};

struct Clan {
    // The key under which Table files the clan, so it must be set before Add.
    std::string guid;
    std::string name;
    std::string region;
    Blazon blazon;
    int minLevel = 1;
    bool isPrivate = false;
    // Part of the clan's document, so a new line makes Save write the whole clan again.
    std::vector<ChatLine> chat;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("name", name);
        a_json("region", region);
        a_json("blazon", blazon);
        a_json("minLevel", minLevel);
        a_json("isPrivate", isPrivate);
        a_json("chat", chat);
    }
};

} // namespace cb::server
