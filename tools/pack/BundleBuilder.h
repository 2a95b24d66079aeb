// A bundle being put together.
#pragma once

#include "engine/assets/BundleFormat.h"

#include <filesystem>
#include <map>

namespace cb::pack {

// Its data still knows its files and lines, so the game's own loader can read it and say where a fault lies.
class BundleBuilder final : public BundleFiles {
public:
    // Each throws when the bundle already has an asset of that name and kind.
    void AddBytes(const std::string& a_name, EAssetKind a_kind, std::string a_bytes,
                  const std::filesystem::path& a_source);
    void AddData(const std::string& a_name, EAssetKind a_kind, Value a_data, const std::filesystem::path& a_source);
    void Add(PackedAsset a_asset, const std::filesystem::path& a_source);

    // A file that several assets share.
    void AddFile(const std::string& a_file, std::string a_bytes) { m_bytes[a_file] = std::move(a_bytes); }

    // In the order of the index.
    const std::vector<std::filesystem::path>& Sources() const { return m_sources; }

    std::string ReadBytes(const std::string& a_file) const override { return m_bytes.at(a_file); }
    Value ReadData(const std::string& a_file) const override;

    std::string WriteArchive() const;

private:
    std::vector<PackedAsset> m_index;
    std::vector<std::filesystem::path> m_sources;
    std::map<std::string, std::string> m_bytes;
    std::map<std::string, Value> m_data;
};

} // namespace cb::pack
