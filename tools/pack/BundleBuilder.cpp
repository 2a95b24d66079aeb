/*
 * Collects a bundle's assets in memory, serves them back through the reading interface, and writes
 * them as one archive. An index entry names the file that holds the asset; bytes and structured
 * data are kept apart until WriteArchive joins them.
 */
#include "tools/pack/BundleBuilder.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "tools/pack/ZipWriter.h"

namespace cb::pack {

namespace fs = std::filesystem;

void BundleBuilder::AddBytes(const std::string& a_name, EAssetKind a_kind, std::string a_bytes,
                             const fs::path& a_source)
{
    const std::string file = fmt::format("{}/{}", EnumName(a_kind), a_name);
    // Comes before the bytes are stored: on a duplicate it throws, and the first asset's content
    // is not overwritten.
    Add({a_name, a_kind, file}, a_source);
    AddFile(file, std::move(a_bytes));
}

void BundleBuilder::AddData(const std::string& a_name, EAssetKind a_kind, Value a_data, const fs::path& a_source)
{
    const std::string file = fmt::format("{}/{}.json", EnumName(a_kind), a_name);
    Add({a_name, a_kind, file}, a_source);
    m_data[file] = std::move(a_data);
}

void BundleBuilder::Add(PackedAsset a_asset, const fs::path& a_source)
{
    for (size_t index = 0; index < m_index.size(); ++index) {
        // The same name under another kind is allowed.
        if (m_index[index].kind == a_asset.kind && m_index[index].name == a_asset.name)
            throw std::runtime_error("its name is taken by " + m_sources[index].string());
    }
    // Both lists grow together, so one position means the same asset in each.
    m_index.push_back(std::move(a_asset));
    m_sources.push_back(a_source);
}

Value BundleBuilder::ReadData(const std::string& a_file) const
{
    // The index is made on demand, so it includes whatever was added last.
    return a_file == kBundleIndexFile ? ToValue(m_index) : m_data.at(a_file);
}

std::string BundleBuilder::WriteArchive() const
{
    std::map<std::string, std::string> files = m_bytes;
    files[kBundleIndexFile] = ToJson(m_index);
    for (const auto& [file, data] : m_data)
        files[file] = WriteJson(data);
    return WriteZip(files);
}

} // namespace cb::pack
