// The list of a content version's bundles, in the order in which they are fetched.
#pragma once

#include "engine/assets/ContentHash.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

struct BundleManifest {
    struct Entry {
        std::string name;
        ContentHash hash;
    };

    std::vector<Entry> bundles;

    // Nothing when the bytes are not a whole manifest, or list a name twice or a name that is not valid.
    static std::optional<BundleManifest> Parse(std::string_view a_bytes);
    std::string Write() const;
};

// Words of letters, digits, '_' and '-', joined by '/': such a name is safe in an address and in a path.
bool IsValidBundleName(std::string_view a_name);

} // namespace cb
