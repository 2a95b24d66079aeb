/*
 * Converts the list of bundles between JSON and BundleManifest, keeping its order both ways. Parse
 * is all or nothing, so one bad entry refuses the whole document, while Write does not check the
 * entries it is given. The two must agree on the keys "bundles", "name" and "hash".
 */
#include "engine/assets/BundleManifest.h"

#include "engine/base/Json.h"

namespace cb {

std::optional<BundleManifest> BundleManifest::Parse(std::string_view a_bytes)
{
    try {
        const Value document = ParseJson(a_bytes);
        BundleManifest manifest;
        std::set<std::string> names;
        for (const Value& entry : document.At("bundles").AsArray()) {
            const std::string& name = entry.At("name").AsString();
            const std::optional<ContentHash> hash = ContentHash::Parse(entry.At("hash").AsString());
            // The set refuses a repeated name even when both entries carry the same hash.
            if (!hash || !IsValidBundleName(name) || !names.insert(name).second)
                return std::nullopt;
            manifest.bundles.push_back({name, *hash});
        }
        return manifest;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string BundleManifest::Write() const
{
    Value list = Value::MakeArray();
    for (const Entry& entry : bundles)
        list.Append(Value::MakeObject({{"name", entry.name}, {"hash", entry.hash.ToHex()}}));
    return WriteJson(Value::MakeObject({{"bundles", list}}), EJsonLayout::Indented);
}

bool IsValidBundleName(std::string_view a_name)
{
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-/";
    // The slash rules leave no empty word: "a/b" passes, but "/a", "a/" and "a//b" do not.
    return !a_name.empty() && a_name.find_first_not_of(kAllowed) == a_name.npos && !a_name.starts_with('/') &&
           !a_name.ends_with('/') && a_name.find("//") == a_name.npos;
}

} // namespace cb
