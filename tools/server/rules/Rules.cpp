/*
 * Loads the packed gamedata into typed lists and answers threshold lookups on them. The
 * constructor sends one key at a time through ReadGamedata and ReadValue, and any failure leaves
 * as an exception, so no half-filled Rules exists. LevelOf and StarsFor then binary-search those
 * lists, which must be in ascending order.
 */
#include "tools/server/rules/Rules.h"

#include "engine/base/Json.h"
#include "engine/storage/Files.h"

namespace cb::server {

Value ReadGamedata(const std::filesystem::path& a_folder, std::string_view a_kind)
{
    const std::filesystem::path file = a_folder / (std::string(a_kind) + ".json");
    std::optional<Value> document = TryParseJson(ReadFileIfPresent(file).value_or(""));
    if (!document)
        throw DataError(file.string() + " is missing or damaged; cardbattle-pack makes it");
    return std::move(*document);
}

Rules::Rules(const std::filesystem::path& a_folder)
{
    const auto read = [&](std::string_view a_kind, std::string_view a_key, auto& a_target) {
        const Value document = ReadGamedata(a_folder, a_kind);
        try {
            ReadValue(document.At(a_key), a_target);
        } catch (const DataError& error) {
            // ReadGamedata names the file in its own error, so only errors about the content need
            // the kind added here.
            throw DataError(fmt::format("the gamedata \"{}\": {}", a_kind, error.what()));
        }
    };
    read("general", "general", general);
    read("general", "events", events);
    read("general", "codes", codes);
    read("cards", "cards", cards);
    read("boosters", "boosters", boosters);
    read("levels", "levels", levels);
    read("chests", "chests", chests);
    read("leagues", "leagues", leagues);
    read("ads", "ads", ads);
    read("shop", "products", products);
    read("seasons", "calendars", calendars);
    read("seasons", "timelines", timelines);
    read("matchcriterias", "criterias", criterias);
    read("matches", "matches", matches);
    read("opponents", "opponents", opponents);
    read("story", "regions", regions);
    // Only the guid of the first world is kept.
    world = ReadGamedata(a_folder, "story").At("worlds").AsArray().at(0).At("guid").AsString();
}

int Rules::LevelOf(int a_xp) const
{
    // Counts the levels whose threshold is at or below the experience: with thresholds 0, 100 and
    // 250, 100 gives level 2.
    return static_cast<int>(std::ranges::upper_bound(levels, a_xp, {}, &LevelRules::experience) - levels.begin());
}

int Rules::StarsFor(const MatchRules& a_match, int a_score) const
{
    const auto reached = std::ranges::upper_bound(a_match.tiers, a_score, {}, &TierRules::score);
    // The first tier reached earns no star: with tiers at 100, 200 and 300, a score of 250 reaches
    // two and gives 1. Below the first tier the -1 is raised to 0.
    return std::max(0, static_cast<int>(reached - a_match.tiers.begin()) - 1);
}

} // namespace cb::server
