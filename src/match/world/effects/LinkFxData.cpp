/*
 * Turns a damage type or an aura bit into the name of an effect template, by way of two fixed
 * tables of names. OnLoaded refuses content with a key that is not in these tables, so a misspelt
 * key fails at loading instead of silently showing nothing. The getters can then treat a key that
 * is not there as an effect that was left out.
 */
#include "match/world/effects/LinkFxData.h"

#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

// A type that is not listed here has no effect: its name is refused as a key, and GetDamageFx
// gives an empty string for it.
constexpr std::pair<EDamageType, const char*> kDamageNames[] = {
    {EDamageType::Heal, "Heal"},
    {EDamageType::Damage, "Damage"},
    {EDamageType::RangePistol, "RangePistol"},
    {EDamageType::RangeRifle, "RangeRifle"},
    {EDamageType::RangeTech, "RangeTech"},
    {EDamageType::RangeWhip, "RangeWhip"},
    {EDamageType::RangeLasso, "RangeLasso"},
};

// By bit.
constexpr std::array kAuraNames{"Haste",      "StunConfuse",  "StunSeduction",  "Sleep",    "Slow",     "Shield",
                                "BuffDamage", "DebuffDamage", "DamageOverTime", "ToAttack", "ToDefend", "ToAttackBoss"};

} // namespace

void LinkFxData::Describe(Type<LinkFxData>& a_type)
{
    a_type.Field("damage", &LinkFxData::damage);
    a_type.Field("auras", &LinkFxData::auras);
}

void LinkFxData::OnLoaded()
{
    for (const auto& [name, templates] : damage) {
        if (std::ranges::count(kDamageNames, name, &std::pair<EDamageType, const char*>::second) == 0)
            throw DataError("\"" + name + "\" is not a kind of damage that has an effect");
    }
    for (const auto& [name, entityName] : auras) {
        if (std::ranges::count(kAuraNames, name) == 0)
            throw DataError("\"" + name + "\" is not an aura");
    }
}

std::string LinkFxData::GetDamageFx(EDamageType a_type) const
{
    for (const auto& [type, name] : kDamageNames) {
        if (type == a_type && damage.contains(name))
            return GetRandomStringInArray(damage.at(name));
    }
    return {};
}

std::string LinkFxData::GetAuraFX(EAuraVisualFlags a_flag) const
{
    for (size_t bit = 0; bit < kAuraNames.size(); ++bit) {
        // Equality and not a mask test: the value 8 is bit 3, Sleep, while 3 has two bits set and
        // matches nothing.
        if (static_cast<uint32_t>(a_flag) == 1u << bit && auras.contains(kAuraNames[bit]))
            return auras.at(kAuraNames[bit]);
    }
    return {};
}

std::string LinkFxData::GetRandomStringInArray(const std::vector<std::string>& a_list)
{
    return a_list.empty() ? std::string() : Random::Pick(a_list);
}

} // namespace cb
