// Seats and set-ups made from the shipped gamedata.
#pragma once

#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "tools/server/game/MatchSetup.h"

namespace cb::server {

using CardNames = std::vector<std::string>;

inline const CardNames kStartingHand{"Deputy", "Ironback", "Jackals", "Blaster", "Watchtower", "PowderKeg"};

inline std::filesystem::path GamedataFolder()
{
    return PackedContentFolder() / kGamedataFolder;
}

// Read and parsed on the first call; later calls share the same value.
inline const Value& ShippedCards()
{
    static const Value cards = ParseJson(ReadFile(GamedataFolder() / "cards.json"));
    return cards;
}

// Without a difficulty the seat is a person's, and the guid doubles as nickname. Cost and cooldown
// are looked up in the shipped cards, so the seats follow the gamedata. A name that is not found
// there adds nothing and leaves the hand a card short.
inline Seat MakeSeat(std::string a_guid, uint8_t a_team, std::optional<int> a_botDifficulty = {},
                     const CardNames& a_hand = kStartingHand)
{
    Seat seat{.guid = a_guid, .nickname = a_guid, .team = a_team, .botDifficulty = a_botDifficulty};
    for (const std::string& name : a_hand) {
        for (const Value& card : ShippedCards()["cards"].AsArray()) {
            if (card["name"].AsString() == name)
                seat.hand.push_back({name, 0, card["incomeCost"].As<uint8_t>(), card["cooldown"].As<uint32_t>()});
        }
    }
    return seat;
}

// Tests name just what they depend on; the rest is a Duel on Flats with one booster.
inline MatchSetup MakeSetup(std::vector<Seat> a_seats, std::string a_rules = "Duel", std::string a_map = "Flats")
{
    return {.map = std::move(a_map), .rules = std::move(a_rules), .boosters = {"Posse"}, .seats = std::move(a_seats)};
}

} // namespace cb::server
