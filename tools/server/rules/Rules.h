// The game's rules, read from the packed gamedata.
#pragma once

#include "tools/server/rules/CardRules.h"
#include "tools/server/rules/EconomyRules.h"
#include "tools/server/rules/MatchRules.h"

#include <algorithm>
#include <filesystem>

namespace cb::server {

// Throws, naming the file, when it is missing or not JSON.
Value ReadGamedata(const std::filesystem::path& a_folder, std::string_view a_kind);

// The record of a list that has this name, or this guid when its kind has no names.
template <class Record>
const Record* FindIn(const std::vector<Record>& a_records, std::string_view a_id)
{
    const auto found = std::ranges::find_if(a_records, [&](const Record& a_record) {
        if constexpr (requires { a_record.name; })
            return a_record.name == a_id;
        else
            return a_record.guid == a_id;
    });
    return found == a_records.end() ? nullptr : &*found;
}

// The same, for an id that the gamedata itself names.
template <class Record>
const Record& GetIn(const std::vector<Record>& a_records, std::string_view a_id)
{
    const Record* record = FindIn(a_records, a_id);
    if (!record)
        throw DataError("the gamedata does not define \"" + std::string(a_id) + "\"");
    return *record;
}

bool Contains(const auto& a_list, const auto& a_value)
{
    return std::ranges::find(a_list, a_value) != std::end(a_list);
}

struct Rules {
    explicit Rules(const std::filesystem::path& a_folder);

    int LevelOf(int a_xp) const;
    int StarsFor(const MatchRules& a_match, int a_score) const;

    GeneralRules general;
    std::vector<CardRules> cards;
    std::vector<BoosterRules> boosters;
    std::vector<LevelRules> levels;
    std::vector<ChestRules> chests;
    std::vector<LeagueRules> leagues;
    std::vector<AdRules> ads;
    std::vector<ProductRules> products;
    std::vector<CalendarRules> calendars;
    std::vector<TimelineRules> timelines;
    std::vector<EventRules> events;
    std::vector<CodeRules> codes;
    std::vector<CriteriaRules> criterias;
    std::vector<MatchRules> matches;
    std::vector<OpponentRules> opponents;
    std::string world;
    std::vector<RegionRules> regions;
};

} // namespace cb::server
