/*
 * Prepares the gamedata as JSON texts with their hashes, kept by kind. The constructor reads each
 * kind from the folder and passes it to Publish, which stores it or replaces what was there. Cards
 * take a longer way: their figures at every level are fetched from the game host and written into
 * each card as display lines before the text is made.
 */
#include "tools/server/rules/PublishedGamedata.h"

#include "engine/base/Json.h"
#include "tools/server/books/Secrets.h"
#include "tools/server/game/GameHost.h"
#include "tools/server/rules/Rules.h"

namespace cb::server {

namespace {

constexpr size_t kMaxCharacteristics = 6;
constexpr int kTowerType = 2;

// One characteristic over all levels; null when it does not apply to the card.
Value Characteristic(std::string_view a_type, std::string_view a_label, const std::vector<CardFigures>& a_levels,
                     const std::function<double(const CardFigures&)>& a_figure)
{
    // Rounds to one decimal, so 2.34 becomes 2.3. Differences are taken between rounded values, so
    // that they match the numbers shown.
    const auto rounded = [&](size_t a_level) { return std::round(a_figure(a_levels.at(a_level)) * 10) / 10; };
    // The first level alone decides whether the line applies, so a_levels must not be empty.
    if (rounded(0) <= 0)
        return {};

    Value values = Value::MakeArray();
    for (size_t level = 0; level < a_levels.size(); ++level) {
        // Values of 100 and 110 give "+10" on the first level. The last level, and one that brings
        // no change, get an empty text.
        const double gain = level + 1 < a_levels.size() ? rounded(level + 1) - rounded(level) : 0;
        values.Append(Value::MakeObject(
            {{"value", fmt::format("{:g}", rounded(level))}, {"diff", gain == 0 ? "" : fmt::format("{:+g}", gain)}}));
    }
    return Value::MakeObject(
        {{"type", a_type}, {"label", a_label}, {"values", std::move(values)}, {"subInfos", Value::MakeArray()}});
}

double DamagePerSecond(const CardFigures& a_figures)
{
    // Without an attack interval the rate is 0, which makes Characteristic leave it out.
    return a_figures.attackInterval > 0 ? std::round(a_figures.damage / double{a_figures.attackInterval}) : 0;
}

Value Characteristics(const Value& a_card, const GameHost& a_game)
{
    const CardRules card = FromValue<CardRules>(a_card);
    std::vector<CardFigures> levels;
    // One more level than there are upgrades: 3 upgrades give levels 0 to 3. A card without
    // upgrades still has level 0.
    for (size_t level = 0; level <= card.upgradeData.size(); ++level)
        levels.push_back(a_game.FiguresOf(card.name, static_cast<int>(level)));

    Value damage = Characteristic("Damage", "KEY_CHARAC_DAMAGE", levels, &CardFigures::damage);
    // The rate is shown beneath the damage, not as a line of its own. A damage of 0 makes the rate
    // 0 as well, so nothing is set then.
    if (Value rate = Characteristic("DamagePerSecond", "KEY_CHARAC_DPS", levels, DamagePerSecond); !rate.IsNull())
        damage.Set("subInfos", Value::MakeArray({std::move(rate)}));

    // Read from the raw record, as CardRules has no such field.
    const bool isTower = a_card["type"] == Value(kTowerType);
    // The same at all levels; a single unit counts as 0, which drops the line.
    const auto count = [&](const CardFigures&) { return card.spawnCount > 1 ? card.spawnCount : 0; };
    Value::Items lines = {
        Characteristic("Health", "KEY_CHARAC_HEALTH", levels, &CardFigures::health),
        damage,
        Characteristic("Heal", "KEY_CHARAC_HEAL", levels, &CardFigures::healing),
        Characteristic("Count", "KEY_CHARAC_COUNT", levels, count),
        Characteristic("Radius", "KEY_CHARAC_RADIUS", levels, &CardFigures::areaRadius),
        Characteristic(isTower ? "Lifetime" : "Duration", isTower ? "KEY_CHARAC_LIFETIME" : "KEY_CHARAC_DURATION",
                       levels, &CardFigures::duration),
        Characteristic("Range", "KEY_CHARAC_RANGE", levels, &CardFigures::range),
        Characteristic("AttackSpeed", "KEY_CHARAC_ATTACK_SPEED", levels, &CardFigures::attackInterval),
        Characteristic("Speed", "KEY_CHARAC_SPEED", levels, &CardFigures::speed),
    };
    // Lines that do not apply go first, so that they take up no room under the limit. Beyond it
    // the later ones are cut, so the order above is the priority.
    std::erase(lines, Value());
    lines.resize(std::min(lines.size(), kMaxCharacteristics));
    return Value::MakeArray(std::move(lines));
}

} // namespace

PublishedGamedata::PublishedGamedata(const std::filesystem::path& a_folder, const GameHost& a_game)
{
    for (const char* kind : {"ads", "boosters", "chests", "gamemodes", "leagues", "levels", "localization",
                             "matchcriterias", "matches", "story"})
        Publish(kind, WriteJson(ReadGamedata(a_folder, kind)));

    Value cards = ReadGamedata(a_folder, "cards");
    // Done before the text is hashed, so a change in the battle's figures gives the cards a new
    // hash.
    for (Value& card : cards.Find("cards")->AsArray())
        card.Set("infoJson", Characteristics(card, a_game));
    Publish("cards", WriteJson(cards));
}

void PublishedGamedata::Publish(const std::string& a_kind, std::string a_text)
{
    // Braces evaluate from left to right, so the hash is taken before the text is moved away.
    m_documents[a_kind] = {HashOf(a_text), std::move(a_text)};
}

} // namespace cb::server
