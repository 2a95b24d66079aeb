/*
 * Turns a map of JSON texts into a bundle that the asset library reads from memory. The index is
 * built from the map and stored among the files under its own name.
 */
#include "tests/support/MemoryBundle.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Json.h"

namespace cb {
namespace {

struct MemoryFiles : BundleFiles {
    std::string ReadBytes(const std::string& a_file) const override { return files.at(a_file); }
    Value ReadData(const std::string& a_file) const override { return ParseJson(ReadBytes(a_file)); }

    std::map<std::string, std::string> files;
};

} // namespace

void OpenMemoryBundle(const std::string& a_name, const std::map<std::string, std::string>& a_assets)
{
    std::vector<PackedAsset> index;
    // A top-level "type" key marks a data asset; anything else is indexed as a template.
    for (const auto& [name, json] : a_assets)
        index.push_back({name, ParseJson(json).Has("type") ? EAssetKind::Data : EAssetKind::Template, name});

    auto bundle = std::make_unique<MemoryFiles>();
    bundle->files = a_assets;
    bundle->files[kBundleIndexFile] = ToJson(index);
    Assets().Open(a_name, std::move(bundle));
}

} // namespace cb
