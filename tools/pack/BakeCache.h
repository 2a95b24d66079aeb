// Keeps what is slow to bake, under the hash of all that it is made from. Several builds may share one folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace cb::pack {

class BakeCache {
public:
    explicit BakeCache(std::filesystem::path a_folder) : m_folder(std::move(a_folder)) {}

    // a_inputs must hold everything that a_bake depends on. May be called from several threads.
    std::string Get(std::string_view a_inputs, const std::function<std::string()>& a_bake) const;

private:
    std::filesystem::path m_folder;
};

} // namespace cb::pack
