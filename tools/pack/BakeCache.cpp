/*
 * Looks baked bytes up in a file named by the hash of their inputs, and bakes and stores them only
 * when there is no such file.
 */
#include "tools/pack/BakeCache.h"

#include "engine/assets/ContentHash.h"
#include "tools/pack/Files.h"

namespace cb::pack {

std::string BakeCache::Get(std::string_view a_inputs, const std::function<std::string()>& a_bake) const
{
    const std::filesystem::path file = m_folder / ContentHash::Of(a_inputs).ToHex();
    if (std::optional<std::string> kept = ReadFileIfPresent(file))
        return std::move(*kept);
    std::string baked = a_bake();
    WriteIfChanged(file, baked);
    return baked;
}

} // namespace cb::pack
