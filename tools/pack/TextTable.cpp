/*
 * Merges the entries of many YAML files into one map, checks them and writes them out as a JSON
 * document. AddFile passes each entry to Add under a Try of its own, inside the Try that covers
 * loading the file. CheckKeys and CheckPictures look into the map as it stands, so all files have
 * to be added before them. The map is sorted by key, so the document's order does not depend on
 * the order of the files.
 */
#include "tools/pack/TextTable.h"

#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"
#include "tools/pack/Faults.h"
#include "tools/pack/Yaml.h"

namespace cb::pack {

namespace {

constexpr std::array<std::string_view, 7> kParameterKinds{"RAW",    "INT",         "PLAYERID",  "TEAMID",
                                                          "DOUBLE", "KEYLOCATION", "PERCENTAGE"};

// What ends in '_' is a prefix that the game completes.
bool IsKey(const std::string& a_text)
{
    // The whole string has to be a key: "KEY_PLAY" is one, "KEY_PLAY now" is not. The parameter is
    // an unsigned char because isalnum is undefined for negative values, which the bytes of
    // accented letters can be.
    return a_text.starts_with("KEY_") && !a_text.ends_with('_') &&
           std::ranges::all_of(a_text, [](unsigned char a_c) { return std::isalnum(a_c) || a_c == '_'; });
}

// Collects what stands between '{' and the first ':', ',' or '}': "{0} of {1:N0}" gives "0" and
// "1". Being a set, it lets a translation reorder or repeat its placeholders.
std::set<std::string> Placeholders(const std::string& a_text)
{
    std::set<std::string> numbers;
    for (size_t at = a_text.find('{'); at != a_text.npos; at = a_text.find('{', at + 1)) {
        // "{{" is an escaped brace, and stepping over its second half keeps that from opening a
        // placeholder. A '{' at the very end is harmless to look past, since a string's operator[]
        // gives a null character there.
        if (a_text[at + 1] == '{')
            ++at;
        else
            numbers.insert(a_text.substr(at + 1, a_text.find_first_of(":,}", at) - at - 1));
    }
    return numbers;
}

void CheckKinds(const Value& a_types)
{
    // An empty list passes, as getline then yields no piece, and so does a closing ';'. An empty
    // piece in the middle, as in "INT;;RAW", fails.
    std::istringstream kinds(a_types.AsString());
    for (std::string kind; std::getline(kinds, kind, ';');) {
        if (std::ranges::find(kParameterKinds, kind) == kParameterKinds.end())
            a_types.Fail("unknown parameter kind '" + kind + "'");
    }
}

} // namespace

void TextTable::AddFile(const std::filesystem::path& a_file, Faults& a_faults)
{
    a_faults.Try(a_file, [&] {
        const Value entries = LoadYaml(a_file);
        for (const Value::Member& entry : entries.AsObject())
            a_faults.Try(a_file, [&] { Add(entry.first, entry.second); });
    });
}

void TextTable::Add(const std::string& a_key, const Value& a_entry)
{
    // The entry goes in before it is checked and stays there when a check throws. CheckKeys
    // therefore still knows its key, but later readers may meet an entry that lacks a text.
    const auto [known, isNew] = m_entries.try_emplace(a_key, a_entry);
    // Features may share a key, as long as they agree on it.
    if (!isNew && known->second != a_entry) {
        const SourceLocation& first = known->second.Location();
        a_entry.Fail(fmt::format("{} has another text in {}, line {}", a_key, *first.file, first.line));
    }
    RejectUnknownKeys(a_entry, {"en", "fr", "types"});
    for (const char* language : {"en", "fr"}) {
        if (!a_entry[language].IsString())
            a_entry.Fail(fmt::format("{} has no '{}' text", a_key, language));
    }
    if (Placeholders(a_entry["en"].AsString()) != Placeholders(a_entry["fr"].AsString()))
        a_entry.Fail(a_key + " has different placeholders in its two languages");
    if (const Value* types = a_entry.Find("types"))
        CheckKinds(*types);
}

void TextTable::CheckKeys(const Value& a_value, const std::filesystem::path& a_file, Faults& a_faults) const
{
    if (a_value.IsArray()) {
        for (const Value& item : a_value.AsArray())
            CheckKeys(item, a_file, a_faults);
    } else if (a_value.IsObject()) {
        // Only the members' values are searched; a "KEY_" word used as a member's name is passed
        // over.
        for (const auto& [key, member] : a_value.AsObject())
            CheckKeys(member, a_file, a_faults);
    } else if (a_value.IsString() && IsKey(a_value.AsString()) && !m_entries.contains(a_value.AsString())) {
        a_faults.Try(a_file, [&] { a_value.Fail("unknown text " + a_value.AsString()); });
    }
}

void TextTable::CheckPictures(AssetResolver& a_assets, Faults& a_faults) const
{
    std::vector<StyledCharacter> characters;
    for (const auto& [key, entry] : m_entries) {
        for (const Value* text : {&entry["en"], &entry["fr"]}) {
            // An entry that Add refused is still in the map, so either text may be something other
            // than a string.
            if (!text->IsString() || text->AsString().find("<sprite") == std::string::npos)
                continue;
            ParseRichText(text->AsString(), ETags::Apply, 1, characters);
            for (const StyledCharacter& character : characters) {
                const std::string_view name = character.sprite;
                // A name with a '{' in it is completed from a parameter, so there is no fixed
                // picture to look up.
                const bool isFixed = !name.empty() && name.find('{') == name.npos;
                if (isFixed && !a_assets.Find(name, typeid(Sprite)))
                    a_faults.Try(*text->Location().file, [&] { text->Fail(fmt::format("unknown sprite '{}'", name)); });
            }
        }
    }
}

std::string TextTable::WriteDocument() const
{
    Value list = Value::MakeArray();
    for (const auto& [key, entry] : m_entries) {
        Value& written = list.Append(Value::MakeObject({{"key", key}, {"en_US", entry["en"]}, {"fr_FR", entry["fr"]}}));
        if (const Value* types = entry.Find("types"))
            written.Set("types", *types);
    }
    Value document;
    document.Set("localization", std::move(list));
    return WriteJson(document);
}

} // namespace cb::pack
