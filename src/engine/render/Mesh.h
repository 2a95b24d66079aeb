// Textured, coloured triangles that are drawn as one: a frame of a unit's animation, for instance.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Asset.h"

#include <memory>

namespace cb {

class Sprite;

// A picture at its size in cells, with its pivot placed by the transform.
struct MeshPart {
    std::shared_ptr<const Sprite> sprite;
    Affine transform;
    Color color = kWhite;
    bool isAccented = false;
};

struct MeshSection {
    std::shared_ptr<const Texture> texture; // none for plain colours
    std::vector<ShapePoint> points;
    std::vector<uint32_t> indices;
    bool isAccented = false; // takes the accent colour of whoever draws it, such as a team's
};

class Mesh : public Asset {
public:
    // Drawn in the order given. Throws if an index names no point.
    explicit Mesh(std::vector<MeshSection> a_sections);
    explicit Mesh(std::span<const MeshPart> a_parts);

    std::span<const MeshSection> Sections() const { return m_sections; }
    const Rect& Bounds() const { return m_bounds; }

private:
    std::vector<MeshSection> m_sections;
    Rect m_bounds;
};

} // namespace cb
