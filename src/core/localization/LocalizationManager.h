// The process-wide table of texts, in one language at a time.
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

enum class ELanguage { English, French };

// The parameters of a text: {name, std::to_string(level)}.
using LocParams = std::vector<std::string>;

class LocalizationManager {
public:
    enum class EParamType { RAW, INT, PLAYERID, TEAMID, DOUBLE, KEYLOCATION, PERCENTAGE };
    using ParamTypes = std::optional<std::vector<EParamType>>;

    struct KeyData {
        std::string text;
        ParamTypes types; // Without them, the parameters go in as they are.
    };

    static constexpr std::string_view kLanguagePreference = "Language";

    static LocalizationManager& Instance();

    // Replaces the table by one language of a JSON document, and remembers the language for the next run.
    // False, and nothing changes, when the document is not a table of texts.
    bool LoadLanguage(std::string_view a_file, ELanguage a_language);
    // The same with the table that ships with the program.
    bool LoadBuiltInLanguage(ELanguage a_language);

    // A key that the table lacks gives the key itself.
    std::string GetLoc(std::string_view a_key) const;
    // A text whose placeholders cannot be filled is given unformatted.
    std::string GetFormattedLoc(std::string_view a_key, const LocParams& a_params) const;
    bool Contains(std::string_view a_key) const { return m_keys.contains(a_key); }

    // "INT;PLAYERID"; an unknown kind is RAW.
    static ParamTypes ParseTypes(const std::optional<std::string>& a_string);
    // Throws FormatError.
    std::string FormatString(const KeyData& a_data, const LocParams& a_params) const;

    // How the current language writes numbers.
    NumberStyle CurrentNumberStyle() const;

    ELanguage currentLanguage = ELanguage::English;
    Signal<> OnLanguageChange;

private:
    FormatArg Convert(EParamType a_type, const std::string& a_param) const;

    std::map<std::string, KeyData, std::less<>> m_keys;
};

// Short for the two lookups.
std::string Loc(std::string_view a_key);
std::string Loc(std::string_view a_key, const LocParams& a_params);

} // namespace cb
