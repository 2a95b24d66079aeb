// Clan roles, regions, blazons and search results as they travel.
#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <string>

namespace cb {

enum class EClanRole { Solitary = 0, Recruit = 1, Lieutenant = 10, Leader = 100 };
enum class ERegion { All, Africa, Asia, Europe, NorthAmerica, Oceania, SouthAmerica };

// CreateClan and UpdateClan send its JSON text in the field "blazon".
struct BlazonRecord {
    struct ByteColor {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;

        Color ToColor() const;
        // Truncates each channel.
        static ByteColor FromColor(const Color& a_color);

        void Fields(auto& a_json)
        {
            a_json("r", r);
            a_json("g", g);
            a_json("b", b);
            a_json("a", a);
        }
    };

    uint16_t backgroundId = 0;
    uint16_t foregroundId = 0;
    uint16_t iconId = 0;
    ByteColor backgroundColor;
    ByteColor foregroundColor;
    ByteColor outlineColor;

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

// One result of the clan search.
struct ClanSummary {
    std::string guid;
    std::string name;
    std::string localization; // The name of its region.
    BlazonRecord blazon;
    uint32_t minLevel = 0;
    uint32_t memberCount = 0;
    uint32_t isPrivate = 0; // 0 or 1
    uint32_t totalStarCount = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("name", name);
        a_json("localization", localization);
        a_json("blazon", blazon);
        a_json("minLevel", minLevel);
        a_json("memberCount", memberCount);
        a_json("isPrivate", isPrivate);
        a_json("totalStarCount", totalStarCount);
    }
};

} // namespace cb
