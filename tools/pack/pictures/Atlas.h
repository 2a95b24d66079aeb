// Lays pictures out on atlas pages, and rasterises the pages.
#pragma once

#include "tools/pack/pictures/Svg.h"

#include <span>
#include <vector>

namespace cb::pack {

struct AtlasPage {
    struct Placement {
        const Svg* picture;
        Vec2i at; // in pixels from the top left corner
    };

    Vec2i size{0};
    std::vector<Placement> placements;

    // All that the page's pixels depend on.
    std::string Fingerprint() const;

    std::string RenderPng() const;
};

enum class EPageSharing {
    ByFolder, // a page holds the pictures of one folder, so that a screen keeps only the folders that it draws
    Whole,    // for pictures that are drawn among each other, such as the parts of figures
};

// The pages point into a_pictures.
std::vector<AtlasPage> LayOutAtlas(std::span<const Svg> a_pictures, EPageSharing a_sharing = EPageSharing::ByFolder);

} // namespace cb::pack
