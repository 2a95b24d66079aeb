// The pictures of the matches' maps.
#pragma once

#include <memory>
#include <string_view>

namespace cb {

class Sprite;

// A stand-in for a name that has no picture.
std::shared_ptr<const Sprite> LoadMatchPreview(std::string_view a_name);

} // namespace cb
