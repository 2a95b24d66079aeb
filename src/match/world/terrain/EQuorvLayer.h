// The variants of a map. A match is played on one, and an object of the map may belong to several.
#pragma once

#include <cstdint>

namespace cb {

enum class EQuorvLayer {
    All = -1,
    None = 0,
    Layer1 = 1,
    Layer2 = 2,
    Layer3 = 4,
    Layer4 = 8,
    Layer5 = 16,
    Layer6 = 32,
    Layer7 = 64,
    Layer8 = 128,
};

// From the number in a match description.
constexpr EQuorvLayer QuorvLayerOf(uint8_t a_mapLayer)
{
    return a_mapLayer < 8 ? static_cast<EQuorvLayer>(1 << a_mapLayer) : EQuorvLayer::None;
}

} // namespace cb
