// Draws of a user interface alternate between pictures and letters that lie side by side. Drawn in the order given,
// each change of texture starts a call; gathered by texture where they do not overlap, they take a few.
#include "engine/render/DrawList.h"

#include <algorithm>

namespace cb {

namespace {

constexpr uint32_t kNone = UINT32_MAX;

struct Group {
    uint32_t first = kNone; // of its calls, linked through Scratch::next
    uint32_t last = kNone;
    Rect bounds;   // around all of them
    bool isFixed;  // it writes or tests the mask, and nothing joins it or passes it
    DrawCall call; // the state and the textures of the whole group
};

struct Scratch {
    std::vector<Rect> bounds;          // of each call, on screen, a pixel wider all round
    std::vector<uint32_t> firstVertex; // and the vertices that it uses
    std::vector<uint32_t> endVertex;
    std::vector<uint32_t> next;
    std::vector<Group> groups;
    std::vector<DrawIndex> indices;
};

// Kept from frame to frame, so that regrouping allocates nothing once it has grown.
Scratch& TheScratch()
{
    static thread_local Scratch scratch;
    return scratch;
}

bool IsFixed(const DrawCall& a_call)
{
    return a_call.mask != EMask::None || a_call.clearsMask;
}

// Gives a_into the textures of a_call too, unless they do not share a state or do not fit in one call.
bool Join(DrawCall& a_into, const DrawCall& a_call, int a_texturesPerCall, bool a_isTrial)
{
    if (a_into.clip != a_call.clip || a_into.hasEffects != a_call.hasEffects ||
        a_into.firstVertex != a_call.firstVertex)
        return false;
    std::array<const Texture*, DrawCall::kMaxTextures> textures = a_into.textures;
    int count = a_into.textureCount;
    for (int slot = 0; slot < a_call.textureCount; ++slot) {
        if (std::find(textures.begin(), textures.begin() + count, a_call.textures[slot]) != textures.begin() + count)
            continue;
        if (count == a_texturesPerCall)
            return false;
        textures[count++] = a_call.textures[slot];
    }
    if (!a_isTrial) {
        a_into.textures = textures;
        a_into.textureCount = count;
    }
    return true;
}

} // namespace

void DrawList::Regroup(size_t a_firstCall)
{
    if (a_firstCall + 1 >= m_calls.size())
        return;
    Scratch& scratch = TheScratch();
    const auto callCount = static_cast<uint32_t>(m_calls.size() - a_firstCall);
    scratch.bounds.resize(callCount);
    scratch.firstVertex.resize(callCount);
    scratch.endVertex.resize(callCount);
    scratch.next.assign(callCount, kNone);
    scratch.groups.clear();

    for (uint32_t at = 0; at < callCount; ++at) {
        const DrawCall& call = m_calls[a_firstCall + at];
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        uint32_t firstVertex = UINT32_MAX;
        uint32_t endVertex = 0;
        for (uint32_t i = call.firstIndex; i < call.firstIndex + call.indexCount; ++i) {
            const uint32_t vertex = call.firstVertex + m_indices[i];
            firstVertex = std::min(firstVertex, vertex);
            endVertex = std::max(endVertex, vertex + 1);
            bounds.min = glm::min(bounds.min, m_vertices[vertex].position);
            bounds.max = glm::max(bounds.max, m_vertices[vertex].position);
        }
        // The pixel that an edge passes through, and the ones beside it, count as covered.
        bounds = Rect{bounds.min - 1.0f, bounds.max + 1.0f}.Intersection(call.clip);
        scratch.bounds[at] = bounds;
        scratch.firstVertex[at] = firstVertex;
        scratch.endVertex[at] = std::max(firstVertex, endVertex);

        // The earliest group that it can join without passing over anything that it overlaps, so that the parts
        // of similar things, such as the cards of a list, fall into the same groups.
        const bool isFixed = IsFixed(call);
        Group* joined = nullptr;
        for (auto group = scratch.groups.rbegin(); !isFixed && group != scratch.groups.rend(); ++group) {
            if (group->isFixed)
                break;
            if (Join(group->call, call, m_texturesPerCall, true))
                joined = &*group;
            if (bounds.IsEmpty() || !group->bounds.Overlaps(bounds))
                continue;
            bool overlaps = false;
            for (uint32_t member = group->first; member != kNone && !overlaps; member = scratch.next[member])
                overlaps = scratch.bounds[member].Overlaps(bounds);
            if (overlaps)
                break;
        }
        if (joined)
            Join(joined->call, call, m_texturesPerCall, false);
        if (!joined) {
            joined = &scratch.groups.emplace_back(Group{.bounds = bounds, .isFixed = isFixed, .call = call});
            joined->call.indexCount = 0;
        } else {
            scratch.next[joined->last] = at;
            joined->bounds = bounds.IsEmpty() ? joined->bounds : joined->bounds.Union(bounds);
        }
        if (joined->first == kNone)
            joined->first = at;
        joined->last = at;
    }
    if (scratch.groups.size() == callCount)
        return;

    // The calls of each group one after the other, each vertex pointing at its texture's slot in the group.
    const uint32_t firstIndex = m_calls[a_firstCall].firstIndex;
    scratch.indices.resize(m_indexCount - firstIndex);
    uint32_t written = 0;
    for (Group& group : scratch.groups) {
        group.call.firstIndex = firstIndex + written;
        for (uint32_t member = group.first; member != kNone; member = scratch.next[member]) {
            const DrawCall& call = m_calls[a_firstCall + member];
            std::copy_n(m_indices.begin() + call.firstIndex, call.indexCount, scratch.indices.begin() + written);
            written += call.indexCount;
            std::array<uint8_t, DrawCall::kMaxTextures> slots{};
            bool isMoved = false;
            for (int slot = 0; slot < call.textureCount; ++slot) {
                const auto* found =
                    std::find(group.call.textures.begin(), group.call.textures.end(), call.textures[slot]);
                slots[slot] = static_cast<uint8_t>(found - group.call.textures.begin());
                isMoved |= slots[slot] != slot;
            }
            for (uint32_t vertex = scratch.firstVertex[member]; isMoved && vertex < scratch.endVertex[member];
                 ++vertex) {
                uint8_t& slot = m_vertices[vertex].slot;
                slot = slot == DrawVertex::kNoTexture ? slot : slots[slot];
            }
        }
        group.call.indexCount = firstIndex + written - group.call.firstIndex;
    }
    std::copy_n(scratch.indices.begin(), written, m_indices.begin() + firstIndex);
    m_calls.resize(a_firstCall);
    for (const Group& group : scratch.groups)
        m_calls.push_back(group.call);
}

} // namespace cb
