#include "engine/render/SceneRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeInfo.h"

namespace cb {

namespace {

// Small enough that a difference in z outweighs the height of a whole map.
constexpr float kDepthPerHeight = 1e-3f;

// Drawing reads a node's world transform, and sorting its depth and layer too. A drawable is read whole, up to a bound
// that only the rare big ones reach.
constexpr size_t kMaxDrawableBytes = 512;

constexpr uint64_t GroupOf(EDrawPass a_pass, ESortingLayer a_layer, int a_order)
{
    const auto order = static_cast<uint64_t>(int64_t{a_order} - std::numeric_limits<int>::min());
    return static_cast<uint64_t>(a_pass) << 40 | static_cast<uint64_t>(a_layer) << 32 | order;
}

// How far, on average, a drawable may move from last frame's place before sorting from scratch is cheaper.
constexpr size_t kMovesPerTurn = 8;
constexpr uint32_t kNoTurn = std::numeric_limits<uint32_t>::max();

constexpr uint64_t kFirstOverlayGroup = GroupOf(EDrawPass::Overlay, {}, std::numeric_limits<int>::min());

} // namespace

void SceneRenderer::Build(DrawList& a_list)
{
    SortDrawables();
    SortCameras();
    const auto overlays = std::ranges::lower_bound(m_turns, kFirstOverlayGroup, {}, &Turn::group);

    a_list.Reset(Screen::Size());
    for (const Camera* camera : m_cameras) {
        a_list.Cover(camera->background);
        const Affine view = camera->View();
        for (auto turn = m_turns.begin(); turn != overlays; ++turn) {
            // The node is found through its drawable, once that has come.
            if (std::cmp_less(2 * kPrefetchDistance, overlays - turn))
                Prefetch(turn[2 * kPrefetchDistance].drawable, turn[2 * kPrefetchDistance].bytes);
            if (std::cmp_less(kPrefetchDistance, overlays - turn))
                Prefetch(&turn[kPrefetchDistance].drawable->GetNode(), Node::kWorldBytes);
            if (camera->Shows(turn->layer))
                Draw(a_list, view, *turn->drawable);
        }
        a_list.ClearMask();
    }
    for (const Turn& turn : std::span(overlays, m_turns.end()))
        Draw(a_list, {}, *turn.drawable);
}

void SceneRenderer::SortDrawables()
{
    m_turns.clear();
    const std::span<Drawable* const> drawables = Drawable::Enabled();
    for (size_t index = 0; index < drawables.size(); ++index) {
        // In steps, each a full distance after the one before: where a node is can only be read once its drawable has
        // come, and where its parent is once it has. A world is checked against the parent's, and the grandparent's,
        // before it is read.
        const size_t left = drawables.size() - index;
        if (4 * kPrefetchDistance < left)
            Prefetch(drawables[index + 4 * kPrefetchDistance], sizeof(Drawable));
        if (3 * kPrefetchDistance < left)
            Prefetch(&drawables[index + 3 * kPrefetchDistance]->GetNode(), Node::kTransformBytes);
        if (2 * kPrefetchDistance < left)
            Prefetch(drawables[index + 2 * kPrefetchDistance]->GetNode().Parent(), Node::kTransformBytes);
        if (kPrefetchDistance < left) {
            if (const Node* parent = drawables[index + kPrefetchDistance]->GetNode().Parent())
                Prefetch(parent->Parent(), Node::kTransformBytes);
        }
        Drawable* drawable = drawables[index];
        const EDrawPass pass = drawable->Pass();
        if (pass == EDrawPass::None)
            continue;
        const Node& node = drawable->GetNode();
        const bool isOverlay = pass == EDrawPass::Overlay;
        const float depth = node.WorldZ() + (drawable->sortsByHeight ? node.WorldPosition().y * kDepthPerHeight : 0);
        m_turns.push_back({GroupOf(pass, isOverlay ? ESortingLayer{} : drawable->sortingLayer, drawable->sortingOrder),
                           drawable->Serial(), drawable, isOverlay || std::isnan(depth) ? 0 : depth,
                           static_cast<uint32_t>(index),
                           static_cast<uint16_t>(std::min(drawable->GetType().size, kMaxDrawableBytes)),
                           static_cast<uint8_t>(node.Layer())});
    }
    // Serials are unique, so the order is total: any way of sorting gives the same one.
    if (!FollowLastOrder())
        std::ranges::sort(m_turns, Before);

    m_lastEnabledCount = drawables.size();
    m_lastSources.clear();
    for (const Turn& turn : m_turns)
        m_lastSources.push_back(turn.source);
}

bool SceneRenderer::Before(const Turn& a_left, const Turn& a_right)
{
    if (a_left.group != a_right.group)
        return a_left.group < a_right.group;
    return a_left.depth != a_right.depth ? a_left.depth > a_right.depth : a_left.serial < a_right.serial;
}

// While the same drawables stay enabled, they are laid out as they were last drawn and the few that moved are put back
// in place by insertion. Returns false, with the turns in some order, when that does not pay.
bool SceneRenderer::FollowLastOrder()
{
    const size_t count = m_turns.size();
    if (count != m_lastSources.size() || Drawable::Enabled().size() != m_lastEnabledCount)
        return false;
    m_turnOfSource.assign(m_lastEnabledCount, kNoTurn);
    for (size_t index = 0; index < count; ++index)
        m_turnOfSource[m_turns[index].source] = static_cast<uint32_t>(index);
    m_guess.clear();
    for (const uint32_t source : m_lastSources) {
        const uint32_t index = std::exchange(m_turnOfSource[source], kNoTurn);
        if (index == kNoTurn)
            return false;
        m_guess.push_back(m_turns[index]);
    }
    std::swap(m_turns, m_guess);

    size_t movesLeft = kMovesPerTurn * count;
    for (size_t index = 1; index < count; ++index) {
        if (!Before(m_turns[index], m_turns[index - 1]))
            continue;
        const Turn moving = m_turns[index];
        size_t place = index;
        do {
            m_turns[place] = m_turns[place - 1];
            --place;
            if (--movesLeft == 0) {
                m_turns[place] = moving;
                return false;
            }
        } while (place > 0 && Before(moving, m_turns[place - 1]));
        m_turns[place] = moving;
    }
    return true;
}

// By insertion, which keeps equal depths in order without the buffer that a stable sort allocates.
void SceneRenderer::SortCameras()
{
    m_cameras.clear();
    for (const Camera* camera : Camera::Enabled())
        m_cameras.insert(std::ranges::upper_bound(m_cameras, camera->depth, {}, &Camera::depth), camera);
}

void SceneRenderer::Draw(DrawList& a_list, const Affine& a_view, Drawable& a_drawable)
{
    a_list.SetView(a_view);
    a_list.SetMask(a_drawable.mask);
    if (!Guarded("Draw", [&] { a_drawable.Draw(a_list); }))
        a_list.PopAllClips();
}

} // namespace cb
