/*
 * Loading fills a map from each key to its text and the kinds of its parameters. A formatted
 * lookup converts each string parameter by its kind, then fills the placeholders in the number
 * style of the current language. Listeners of the language signal read the table again, so it is
 * emitted only after the table and the language are both in place.
 */
#include "core/localization/LocalizationManager.h"

#include "core/Core.h"
#include "core/ManagerViews.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/storage/Storage.h"

#include <algorithm>

namespace cb {
namespace {

using EParamType = LocalizationManager::EParamType;

// One entry carries the text in both languages; LoadLanguage keeps only the one asked for.
struct LocalizationKey {
    std::string key;
    std::optional<std::string> types;
    std::string en_US;
    std::string fr_FR;

    void Fields(auto& a_json)
    {
        a_json("key", key);
        a_json("types", types);
        a_json("en_US", en_US);
        a_json("fr_FR", fr_FR);
    }
};

struct KeyCollection {
    // Optional, so that a document without the list can be refused while an empty list is
    // accepted.
    std::optional<std::vector<LocalizationKey>> localization;

    void Fields(auto& a_json) { a_json("localization", localization); }
};

EParamType ParseType(std::string_view a_name)
{
    // The order must match EParamType, because the index found is cast to it: "PLAYERID" is at
    // index 2, the value of EParamType::PLAYERID.
    constexpr std::array<std::string_view, 7> kNames{"RAW",    "INT",         "PLAYERID",  "TEAMID",
                                                     "DOUBLE", "KEYLOCATION", "PERCENTAGE"};
    const auto name = std::ranges::find(kNames, a_name);
    return name == kNames.end() ? EParamType::RAW : static_cast<EParamType>(name - kNames.begin());
}

// An id that does not parse, a missing team manager and an unknown team all give a question mark.
std::string TeamName(std::string_view a_teamId)
{
    const std::optional<uint8_t> id = ParseInteger<uint8_t>(a_teamId);
    const auto* teams = Core::Instance().Find<TeamDirectory>(EManager::Team);
    return id && teams ? teams->FindTeamName(*id).value_or("?") : "?";
}

template <class T>
FormatArg OrUnreadable(const std::optional<T>& a_number)
{
    return a_number ? FormatArg(*a_number) : "_";
}

} // namespace

LocalizationManager& LocalizationManager::Instance()
{
    static LocalizationManager instance;
    return instance;
}

bool LocalizationManager::LoadLanguage(std::string_view a_file, ELanguage a_language)
{
    // Parsed and checked before the old table is cleared, so a bad document leaves the current
    // language usable.
    const std::optional<KeyCollection> collection = TryFromJson<KeyCollection>(a_file);
    if (!collection || !collection->localization)
        return false;

    m_keys.clear();
    // A value other than these two, such as one cast from an integer, leaves the table empty, and
    // lookups then give back their keys.
    if (a_language == ELanguage::English || a_language == ELanguage::French) {
        for (const LocalizationKey& entry : *collection->localization) {
            const std::string& text = a_language == ELanguage::French ? entry.fr_FR : entry.en_US;
            // When a key occurs twice, the first entry stays.
            m_keys.try_emplace(entry.key, text, ParseTypes(entry.types));
        }
    }
    currentLanguage = a_language;
    Prefs().SetInt(kLanguagePreference, static_cast<int>(a_language));
    OnLanguageChange.Emit();
    return true;
}

bool LocalizationManager::LoadBuiltInLanguage(ELanguage a_language)
{
    return LoadLanguage(Require(Assets().Load<TextAsset>("Loc").get()).Text(), a_language);
}

std::string LocalizationManager::GetLoc(std::string_view a_key) const
{
    const auto entry = m_keys.find(a_key);
    return entry == m_keys.end() ? std::string(a_key) : entry->second.text;
}

std::string LocalizationManager::GetFormattedLoc(std::string_view a_key, const LocParams& a_params) const
{
    const auto entry = m_keys.find(a_key);
    if (entry == m_keys.end())
        return std::string(a_key);
    try {
        return FormatString(entry->second, a_params);
    } catch (const FormatError&) {
        // The player sees the text with its placeholders rather than the caller getting an
        // exception.
        return entry->second.text;
    }
}

// For "INT;PLAYERID" the first pass takes characters 0 to 2 and the second starts at 4 and runs to
// the end. A trailing semicolon adds one more, unnamed kind, which is RAW: "INT;" gives INT and
// RAW.
LocalizationManager::ParamTypes LocalizationManager::ParseTypes(const std::optional<std::string>& a_string)
{
    if (!a_string)
        return std::nullopt;
    std::vector<EParamType> types;
    for (size_t start = 0; start <= a_string->size();) {
        // The last name has no semicolon after it, so the end is capped at the length of the
        // string.
        const size_t end = std::min(a_string->find(';', start), a_string->size());
        types.push_back(ParseType(std::string_view(*a_string).substr(start, end - start)));
        start = end + 1;
    }
    return types;
}

std::string LocalizationManager::FormatString(const KeyData& a_data, const LocParams& a_params) const
{
    std::vector<FormatArg> values(a_params.begin(), a_params.end());
    // Without kinds the loop does not run and the strings go in unchanged. With kinds, a parameter
    // beyond their list is replaced by an empty argument: one kind and two parameters leave the
    // second empty.
    for (size_t i = 0; a_data.types && i < values.size(); ++i)
        values[i] = i < a_data.types->size() ? Convert((*a_data.types)[i], a_params[i]) : FormatArg();
    return FormatList(a_data.text, values, CurrentNumberStyle());
}

NumberStyle LocalizationManager::CurrentNumberStyle() const
{
    return currentLanguage == ELanguage::French ? NumberStyle{",", "\u00a0"} : NumberStyle{};
}

FormatArg LocalizationManager::Convert(EParamType a_type, const std::string& a_param) const
{
    switch (a_type) {
    case EParamType::INT:
        return OrUnreadable(ParseInteger<int32_t>(a_param));
    case EParamType::PLAYERID:
        // Only wraps the id in a marker, "[PLAYER_7]" for 7; no name is looked up here.
        return Format("[PLAYER_{0}]", a_param);
    case EParamType::TEAMID:
        return TeamName(a_param);
    case EParamType::DOUBLE:
        return OrUnreadable(ParseReal(a_param));
    case EParamType::KEYLOCATION:
        // The parameter is itself a key, and shows as it is when the table lacks it.
        return GetLoc(a_param);
    case EParamType::PERCENTAGE: {
        // The parameter is a fraction: "0.256" is multiplied to 25.6 before the percent sign is
        // added. An unreadable one gives the underscore without the sign.
        const std::optional<double> fraction = ParseReal(a_param);
        return fraction ? FormatValue(*fraction * 100, "###.##", CurrentNumberStyle()) + "%" : "_";
    }
    // There is no default label, so a compiler can warn about a kind that is not handled.
    case EParamType::RAW:
        break;
    }
    return a_param;
}

std::string Loc(std::string_view a_key)
{
    return LocalizationManager::Instance().GetLoc(a_key);
}

std::string Loc(std::string_view a_key, const LocParams& a_params)
{
    return LocalizationManager::Instance().GetFormattedLoc(a_key, a_params);
}

} // namespace cb
