/*
 * Connects the stage's canvases to its frame. The input phase routes pointers by hit tests over
 * the canvases, and the layout phase fits canvases, settles layouts and refreshes culling.
 * FindPressPoint asks the same hit test as the pointers do, so its answer takes covering nodes
 * into account.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {
namespace {

// Greater for a canvas that is drawn later.
auto DrawRank(const Canvas& a_canvas)
{
    const Camera* camera = a_canvas.GetCamera();
    // Compared from left to right: a canvas without a camera beats one with a camera, then depth,
    // layer, order and a lower world Z decide. The serial settles what is still equal.
    return std::tuple(!camera, camera ? camera->depth : 0, camera ? a_canvas.sortingLayer : ESortingLayer::Default,
                      a_canvas.sortingOrder, camera ? -a_canvas.GetNode().WorldZ() : 0, a_canvas.Serial());
}

} // namespace

UiSystem& UiSystem::Current()
{
    return Stage::Current().Service<UiSystem>();
}

UiSystem::UiSystem()
{
    Input::Reset();
    Stage::Current().On(EPhase::Input).Connect(*this, &UiSystem::ProcessInput);
    Stage::Current().On(EPhase::Layout).Connect(*this, &UiSystem::UpdateLayout);
}

Node* UiSystem::HitTest(Vec2 a_pixel) const
{
    const Canvas* front = nullptr;
    Node* frontHit = nullptr;
    for (const Canvas* canvas : m_canvases) {
        // A canvas behind the present hit is not tested. One that is missed by the point never
        // becomes the front, so those behind it can still be hit.
        if (Node* hit = !front || DrawRank(*canvas) > DrawRank(*front) ? canvas->HitTest(a_pixel) : nullptr) {
            front = canvas;
            frontHit = hit;
        }
    }
    return frontHit;
}

bool UiSystem::IsShown(const Node& a_node)
{
    if (!a_node.IsActiveInTree() || !a_node.World().IsInvertible())
        return false;
    for (const Node* node = &a_node; node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        const auto* canvas = node->Get<Canvas>();
        if ((group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled()))
            return false;
    }
    const Vec2 size = ShownRect(a_node).Size();
    return !AnchoredRect::Find(a_node) || (size.x >= 0 && size.y >= 0);
}

Rect UiSystem::ShownRect(const Node& a_node)
{
    const AnchoredRect* rect = AnchoredRect::Find(a_node);
    const Rect whole = rect ? rect->WorldRect() : Rect::FromCenter(a_node.WorldPosition(), Vec2(0));
    const Rect clipped = whole.Intersection(ClipRect::VisibleAround(a_node));
    // The size of -1 tells IsShown that the clips leave nothing. A size of zero still counts as
    // shown.
    if (clipped.Width() < 0 || clipped.Height() < 0)
        return {Vec2(0), Vec2(-1)};
    return Canvas::ViewOf(a_node).Bounds(clipped).Intersection({Vec2(0), Vec2(Screen::Size())});
}

std::optional<Vec2> UiSystem::FindPressPoint(Node& a_node) const
{
    if (!IsShown(a_node))
        return {};
    const Rect shown = ShownRect(a_node);
    // A handler without a rectangle lies above whole canvases: it also takes the presses on what covers the node.
    Node* above = PointerRouter::PressTarget(a_node.Parent());
    const Node* owner = above && AnchoredRect::Find(*above) ? above : nullptr;
    // A node that takes presses must take this one itself. For another node, such as a label, it
    // is enough that the control above it does.
    const bool handlesItself = PointerRouter::PressTarget(&a_node) == &a_node;

    // The middle first. A point whose press an inner control would take is only a last resort.
    std::optional<Vec2> fallback;
    // For a shown width of 200 from x = 100, the columns tried are 200, 150, 250, 108 and 292.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
            Node* hit = HitTest(point);
            const Node* taker = PointerRouter::PressTarget(hit);
            if (handlesItself ? taker == &a_node : owner && taker == owner)
                return point;
            if (hit && a_node.Contains(*hit) && !fallback)
                fallback = point;
        }
    }
    return fallback;
}

void UiSystem::UpdateLayout()
{
    // An index stays valid if the list grows during the loop, where an iterator might not.
    for (size_t index = 0; index < m_canvases.size(); ++index)
        m_canvases[index]->FitScreen();
    // Layouts settle before culling is refreshed, so that it works on the final rectangles.
    LayoutQueue::Current().Flush();

    std::erase_if(m_cullWatchers, [](const Graphic* a_graphic) { return !a_graphic; });
    for (size_t index = 0; index < m_cullWatchers.size(); ++index) {
        if (Graphic* graphic = m_cullWatchers[index]; graphic && graphic->IsRunning())
            graphic->RefreshCulling();
    }
    // What has just come into view may have filled itself in.
    LayoutQueue::Current().Flush();
}

void UiSystem::WatchCulling(Graphic& a_graphic)
{
    // Kept until the reference turns null. A graphic that is not running is passed over but stays
    // in the list.
    m_cullWatchers.emplace_back(&a_graphic);
}

void UiSystem::ProcessInput()
{
    // Comes before the pointers are processed, so that they work with this frame's input.
    Input::BeginFrame();
    m_pointers.Process([this](Vec2 a_pixel) { return HitTest(a_pixel); });
}

} // namespace cb
