#include "engine/assets/AssetLoad.h"

#include "engine/base/Log.h"

namespace cb {

namespace {

// A count rather than a time, so that a load takes the same frames on every machine.
constexpr int kAssetsPerFrame = 12;

} // namespace

AssetLoad::AssetLoad(Bundle& a_bundle, std::vector<std::string> a_names, const std::type_info& a_type)
    : m_bundle(&a_bundle), m_names(std::move(a_names)), m_type(a_type)
{}

bool AssetLoad::Advance()
{
    for (int count = 0; count < kAssetsPerFrame && m_loaded.size() < m_names.size(); ++count) {
        const std::string& name = m_names[m_loaded.size()];
        std::shared_ptr<Asset>& asset = m_loaded.emplace_back();
        if (m_bundle)
            Guarded("AssetLoad", [&] { asset = m_bundle->Load(name, m_type); });
    }
    return m_loaded.size() == m_names.size();
}

} // namespace cb
