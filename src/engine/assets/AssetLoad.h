// Loads assets a few at a time, so that a task can spread the work over frames:
//
//     AssetLoad load(bundle, bundle.NamesOf(typeid(NodeTemplate)), typeid(NodeTemplate));
//     while (!load.Advance())
//         co_await NextFrame();
#pragma once

#include "engine/assets/Bundle.h"

namespace cb {

class AssetLoad {
public:
    AssetLoad(Bundle& a_bundle, std::vector<std::string> a_names, const std::type_info& a_type);

    // Does one frame's share, and returns whether the load is complete.
    bool Advance();

    // One for each name; null where the asset is absent or damaged, or the bundle was closed first.
    const std::vector<std::shared_ptr<Asset>>& Loaded() const { return m_loaded; }

private:
    Ref<Bundle> m_bundle;
    std::vector<std::string> m_names;
    const std::type_info& m_type;
    std::vector<std::shared_ptr<Asset>> m_loaded;
};

} // namespace cb
