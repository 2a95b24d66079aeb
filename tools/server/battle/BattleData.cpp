/*
 * Builds the tables that battles run on from three JSON files: first fighters and cards, then
 * maps, then rules. One reader function for each kind of record turns JSON into a struct, with
 * Members turning seconds into milliseconds and names into enum values. Cards, summons and waves
 * hold pointers into the fighter table, so its rows must exist before the others are read and must
 * stay afterwards. Values that fail a check throw and so end the construction; later lookups by
 * name go through Named, which throws as well.
 */
#include "tools/server/battle/BattleData.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"

#include <set>

namespace cb::server {
namespace {

// Reads the members of one record; those left out keep their defaults.
class Members : public RecordReader {
public:
    explicit Members(const Value& a_object) : RecordReader(a_object), m_object(a_object) {}

    // The gamedata gives seconds where the program counts milliseconds: 0.25 becomes 250. It
    // rounds instead of cutting, since a decimal fraction may come out just under the whole number
    // that is meant.
    void Seconds(std::string_view a_key, int64_t& a_milliseconds) const
    {
        if (m_object.Has(a_key))
            a_milliseconds = std::llround(m_object[a_key].AsReal() * 1000);
    }

    // A name that ParseEnum does not know stops the loading instead of leaving the default, so a
    // misspelt word cannot pass unnoticed.
    template <class Enum>
    void Name(std::string_view a_key, Enum& a_value) const
    {
        if (!m_object.Has(a_key))
            return;
        const std::optional<Enum> value = ParseEnum<Enum>(m_object[a_key].AsString());
        if (!value)
            throw DataError("unknown " + std::string(a_key) + " " + m_object[a_key].AsString());
        a_value = *value;
    }

private:
    // Only a reference, so the JSON value has to outlive the reader.
    const Value& m_object;
};

// Gives a reference into the table itself. It can be kept for as long as the row exists, since a
// std::map does not move its rows when others are added. a_kind only serves the message.
template <class T>
const T& Named(const std::map<std::string, T>& a_table, const std::string& a_name, const char* a_kind)
{
    const auto row = a_table.find(a_name);
    if (row == a_table.end())
        throw std::invalid_argument(std::string("The battle has no ") + a_kind + " \"" + a_name + "\"");
    return row->second;
}

Value ReadGamedata(const std::filesystem::path& a_file)
{
    return ParseJson(ReadFile(a_file));
}

Vec2 ReadPoint(const Value& a_value)
{
    return {a_value.AsArray().at(0).AsFloat(), a_value.AsArray().at(1).AsFloat()};
}

AttackType ReadAttack(const Value& a_value)
{
    // The gamedata's words for hits are shorter than the enumerators, hence a table here in place
    // of Members::Name.
    static const std::map<std::string, EDamageType> hits{{"Pistol", EDamageType::RangePistol},
                                                         {"Rifle", EDamageType::RangeRifle},
                                                         {"Tech", EDamageType::RangeTech},
                                                         {"Lasso", EDamageType::RangeLasso}};
    AttackType attack;
    const Members read(a_value);
    read("damage", attack.damage);
    read("healing", attack.healing);
    read.Seconds("interval", attack.interval);
    read("range", attack.range);
    read("minRange", attack.minRange);
    read("splash", attack.splash);
    read.Seconds("stun", attack.stun);
    read.Name("targets", attack.targets);
    read("shot", attack.shot);
    read("shotSpeed", attack.shotSpeed);
    read("shotHeight", attack.shotHeight);
    read("impact", attack.impact);
    if (a_value.Has("hit"))
        attack.hit = Named(hits, a_value["hit"].AsString(), "kind of hit");
    // An interval left out stays 0 and is refused here, because it is later used as a divisor, as
    // in the bot's estimate of damage per second. A speed is asked only of an attack that has a
    // shot.
    if (attack.interval <= 0 || (!attack.shot.empty() && attack.shotSpeed <= 0))
        throw DataError("an attack needs an interval, and its shot a speed");
    return attack;
}

// Fills a row that is already in the table, since other fighters may point at it by now. A speed
// left out stays 0, and that is what makes a fighter a building.
void ReadFighter(const Value& a_value, const BattleData& a_data, FighterType& a_fighter)
{
    const Members read(a_value);
    read("visual", a_fighter.visual);
    read("size", a_fighter.size);
    read.Name("archetype", a_fighter.archetype);
    read("health", a_fighter.health);
    read("speed", a_fighter.speed);
    read("flying", a_fighter.flying);
    read.Seconds("lifetime", a_fighter.lifetime);
    a_fighter.radius = a_value.At("radius").AsFloat();
    if (a_value.Has("attack"))
        a_fighter.attack = ReadAttack(a_value["attack"]);
    if (const Value* summon = a_value.Find("summon")) {
        // Only the address is taken, and the fighter it leads to may not have been read yet. Its
        // figures must not be used here: with rows read in the order of their names, they may
        // still be the defaults.
        a_fighter.summon = {&a_data.GetFighter(summon->At("fighter").AsString()), summon->At("count").As<int>()};
        Members(*summon).Seconds("interval", a_fighter.summon->interval);
    }
    if (const Value* charge = a_value.Find("charge")) {
        a_fighter.charge = {0, charge->At("speedFactor").AsFloat(), charge->At("damageFactor").AsFloat()};
        Members(*charge).Seconds("runUp", a_fighter.charge->runUp);
    }
}

// A pulse left out stays 0, for which PulseCount gives 1, a single strike. A duration of 3 and a
// pulse of 0.5 are read as 3000 and 500 and make 6 pulses.
SpellType ReadSpell(const Value& a_value)
{
    SpellType spell;
    const Members read(a_value);
    read("visual", spell.visual);
    read("radius", spell.radius);
    read.Seconds("delay", spell.delay);
    read.Seconds("duration", spell.duration);
    read.Seconds("pulse", spell.pulse);
    read("damage", spell.damage);
    read("healing", spell.healing);
    read("strongestOnly", spell.strongestOnly);
    read("knockback", spell.knockback);
    read("slow", spell.slow);
    read.Seconds("stun", spell.stun);
    read.Seconds("rage", spell.rage);
    read("shake", spell.shake);
    read("shot", spell.shot);
    read("pulseEffect", spell.pulseEffect);
    return spell;
}

CardType ReadCard(const Value& a_value, const BattleData& a_data)
{
    // A card is either a spell or fighters, and the spell wins if the record has both. The fighter
    // then stays null, and code that handles cards has to look at one of the two before it uses
    // the other.
    if (a_value.Has("spell"))
        return {.spell = ReadSpell(a_value["spell"])};
    CardType card{&a_data.GetFighter(a_value.At("fighter").AsString())};
    ReadValue(a_value["count"], card.count);
    return card;
}

BattleMap ReadMap(const Value& a_value)
{
    BattleMap map{a_value.At("template").AsString(), FromValue<std::vector<std::string>>(a_value.At("grid")),
                  ReadPoint(a_value.At("fort"))};
    for (const Value& outpost : a_value.At("outposts").AsArray())
        map.outposts.push_back(ReadPoint(outpost));

    // Looks at grid[0] only from within any_of, which does not call it for a grid without rows.
    // Rows without any cells are refused too, even if they are all alike.
    const auto isRagged = [&](const std::string& a_row) { return a_row.empty() || a_row.size() != map.grid[0].size(); };
    if (map.grid.empty() || std::ranges::any_of(map.grid, isRagged) || map.outposts.size() != 2)
        throw DataError(map.mapTemplate + " needs rows of one length, and two outposts");
    return map;
}

BattleRules ReadRules(const Value& a_value, const BattleData& a_data)
{
    BattleRules rules;
    const Members read(a_value);
    read.Name("goal", rules.goal);
    read.Seconds("duration", rules.duration);
    read.Seconds("overtime", rules.overtime);
    read.Seconds("doubleIncomeFor", rules.doubleIncomeFor);
    read("startIncome", rules.startIncome);
    read("homeHealth", rules.homeHealth);
    read("enemyHealth", rules.enemyHealth);
    read("briefing", rules.briefing);
    read("passiveBots", rules.passiveBots);
    rules.incomeRate = a_value.At("incomeRate").AsFloat();

    for (const Value& item : a_value["hints"].AsArray()) {
        // Added with the time 0, which is then read in place. The reference is good only until the
        // next emplace_back, which may move the elements.
        BattleRules::Hint& hint = rules.hints.emplace_back(0, item.At("text").AsString());
        Members(item).Seconds("at", hint.at);
    }
    for (const Value& item : a_value["waves"].AsArray()) {
        WaveType& wave = rules.waves.emplace_back();
        Members(item).Seconds("after", wave.after);
        // The units are keyed by the fighter's name. The count is read as a uint8_t, which has
        // room for at most 255 of one type.
        for (const auto& [name, count] : item.At("units").AsObject())
            wave.units.emplace_back(&a_data.GetFighter(name), count.As<uint8_t>());
        if (item.Has("boss"))
            wave.boss = &a_data.GetFighter(item["boss"].AsString());
    }
    if (rules.goal == EGoal::Survive && rules.waves.empty())
        throw DataError("the goal Survive needs waves");
    return rules;
}

} // namespace

BattleData::BattleData(const std::filesystem::path& a_gamedataFolder)
{
    const Value figures = ReadGamedata(a_gamedataFolder / "battle-cards.json");
    // StrengthAt makes a factor of it: with a growth of 0.1, level 3 gives 1 + 0.1 * 3 = 1.3.
    levelGrowth = figures.At("levelGrowth").AsFloat();

    // All are named before any is read, since one may summon another. Collider 0 means none.
    for (const auto& [name, value] : figures.At("fighters").AsObject())
        fighters[name];
    uint16_t colliderId = 0;
    for (auto& [name, fighter] : fighters) {
        // Numbered in the order of the names, so the same file gives the same ids each time, but a
        // new fighter shifts the ids of those sorted after it.
        fighter.colliderId = ++colliderId;
        ReadFighter(figures["fighters"][name], *this, fighter);
    }
    for (const auto& [name, value] : figures.At("cards").AsObject())
        cards[name] = ReadCard(value, *this);

    const Value mapValues = ReadGamedata(a_gamedataFolder / "battle-maps.json");
    for (const auto& [name, value] : mapValues.AsObject())
        maps[name] = ReadMap(value);

    const Value ruleValues = ReadGamedata(a_gamedataFolder / "battle-rules.json");
    for (const auto& [name, value] : ruleValues.AsObject())
        rules[name] = ReadRules(value, *this);
}

const FighterType& BattleData::GetFighter(const std::string& a_name) const
{
    return Named(fighters, a_name, "fighter");
}

const CardType& BattleData::GetCard(const std::string& a_name) const
{
    return Named(cards, a_name, "card");
}

const BattleMap& BattleData::GetMap(const std::string& a_name) const
{
    return Named(maps, a_name, "map");
}

const BattleRules& BattleData::GetRules(const std::string& a_name) const
{
    return Named(rules, a_name, "rules");
}

// Goes through the whole table of fighters instead of following the cards, so it also covers those
// that come only by a summon or in a wave. The set drops duplicates and leaves the names sorted.
std::vector<std::string> BattleData::VisualNames() const
{
    std::set<std::string> names;
    for (const auto& [name, fighter] : fighters) {
        names.insert(fighter.visual);
        if (fighter.attack)
            names.insert({fighter.attack->shot, fighter.attack->impact});
    }
    for (const auto& [name, card] : cards) {
        if (card.spell)
            names.insert({card.spell->visual, card.spell->shot, card.spell->pulseEffect});
    }
    names.erase("");
    return {names.begin(), names.end()};
}

} // namespace cb::server
