// What a bundle holds: an index, and the files that the index names. The packer writes it and Bundle reads it.
#pragma once

#include "engine/base/Value.h"

namespace cb {

// Stored as its number.
enum class EAssetKind : uint8_t { Sprite, Font, Sound, Text, Template, Data };

struct PackedAsset {
    std::string name;
    EAssetKind kind = EAssetKind::Data;
    std::string file; // a sprite's is its page
    Value details;    // a sprite's PackedSprite

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("kind", kind);
        a_json("file", file);
        a_json("details", details);
    }
};

// A list of PackedAsset.
inline constexpr const char* kBundleIndexFile = "index.json";

// Both throw DataError for a file that is absent or damaged. ReadBytes may be called on any thread.
class BundleFiles {
public:
    virtual ~BundleFiles() = default;

    virtual std::string ReadBytes(const std::string& a_file) const = 0;
    virtual Value ReadData(const std::string& a_file) const = 0;
};

} // namespace cb
