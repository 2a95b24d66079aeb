/*
 * Builds a mesh's sections and checks them. Parts become quads, joined into as few sections as
 * their order allows. Both constructors end in the same check, so an index that names no point
 * never gets into a mesh.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Sprite.h"

#include <stdexcept>

namespace cb {

namespace {

std::vector<MeshSection> ToSections(std::span<const MeshPart> a_parts)
{
    std::vector<MeshSection> sections;
    for (const MeshPart& part : a_parts) {
        if (!part.sprite)
            throw std::invalid_argument("A part of a mesh has no sprite");
        const Sprite& sprite = *part.sprite;
        // Only the last section is extended, which keeps the order of drawing: pages A, A, B, A
        // give three sections.
        if (sections.empty() || sections.back().texture != sprite.Page() ||
            sections.back().isAccented != part.isAccented)
            sections.push_back({.texture = sprite.Page(), .isAccented = part.isAccented});

        MeshSection& section = sections.back();
        // Counted before the corners are added: a section's second quad gets 4, 5, 6, 4, 6, 7.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            section.indices.push_back(static_cast<uint32_t>(section.points.size()) + corner);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 position = (corner - sprite.Shape().pivot) * sprite.WorldSize();
            section.points.push_back({part.transform.Point(position), sprite.UvAt(corner), part.color});
        }
    }
    return sections;
}

} // namespace

Mesh::Mesh(std::vector<MeshSection> a_sections) : m_sections(std::move(a_sections))
{
    // Unset until the first point, so that the bounds of a mesh lying elsewhere do not stretch to
    // the origin.
    std::optional<Rect> bounds;
    for (const MeshSection& section : m_sections) {
        const auto isStray = [&](uint32_t a_index) { return a_index >= section.points.size(); };
        if (section.indices.size() % 3 != 0 || std::ranges::any_of(section.indices, isStray))
            throw std::invalid_argument("A mesh has a broken triangle");
        for (const ShapePoint& point : section.points) {
            const Rect spot{point.position, point.position};
            bounds = bounds.value_or(spot).Union(spot);
        }
    }
    m_bounds = bounds.value_or(Rect{});
}

Mesh::Mesh(std::span<const MeshPart> a_parts) : Mesh(ToSections(a_parts)) {}

} // namespace cb
