// An SVG source, with the pictures that it refers to copied in so that it stands alone.
#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <string>

namespace cb::pack {

struct Svg {
    std::filesystem::path file;
    std::string text;
    SpriteShape shape;
    float density = 2; // pixels to a user unit

    // Throws when the file, or one that it refers to, is absent or malformed.
    static Svg Load(const std::filesystem::path& a_file);

    Vec2i PixelSize() const { return glm::max(Vec2i(glm::round(shape.size * density)), 1); }
};

} // namespace cb::pack
