/*
 * Draws a tree of nodes and searches it for pointer hits, both by recursion through each node's
 * cached parts. Drawing goes from back to front and hands a Look down, which groups and controls
 * alter on the way; hit testing visits the same tree in the opposite order. Both stop at a nested
 * canvas, which is drawn and tested by itself but takes its space and camera from the outermost
 * one. An outermost screen canvas also sizes and scales its node to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <ranges>

namespace cb {
namespace {

// Treats a missing part and one that is not running alike, so callers need a single null check.
template <class T>
T* IfRunning(const Ref<T>& a_part)
{
    T* part = a_part;
    return part && part->IsRunning() ? part : nullptr;
}

const AnchoredRect::Parts& PartsOf(const Node& a_node)
{
    // One shared empty set, so that a reference can be returned for nodes without a rectangle.
    static const AnchoredRect::Parts kNone;
    const AnchoredRect* rect = AnchoredRect::Find(a_node);
    return rect ? rect->GetParts() : kNone;
}

// A disabled canvas still keeps its nodes from the one around it, which is how it hides them.
bool BelongsToOuterCanvas(const Node& a_child)
{
    return a_child.IsActive() && !PartsOf(a_child).canvas;
}

void ApplyParts(const AnchoredRect::Parts& a_parts, Look& a_look)
{
    if (const CanvasGroup* group = IfRunning(a_parts.group))
        group->Apply(a_look);
    if (const Control* control = IfRunning(a_parts.control))
        control->Apply(a_look);
}

// Gathers what the ancestors do to the look, outermost first, and leaves out the node's own parts,
// which DrawTree applies. A nested canvas starts its own drawing and would otherwise lose the
// fading around it: two groups of alpha 0.5 above it give 0.25.
Look LookAround(const Node& a_node)
{
    const Node* parent = a_node.Parent();
    if (!parent)
        return {};
    Look look = LookAround(*parent);
    ApplyParts(PartsOf(*parent), look);
    return look;
}

// The parts are the node's own, found once by the caller.
void DrawTree(const Node& a_node, const AnchoredRect::Parts& a_parts, Look a_look, DrawList& a_list)
{
    // The look is a copy, so changes reach the nodes below but not the siblings.
    ApplyParts(a_parts, a_look);
    // Alpha is only ever multiplied on the way down, so nothing below a faded out node could show.
    if (a_look.tint.a <= 0 || !a_node.World().IsInvertible())
        return;

    const Affine transform = a_look.warp * a_node.World();
    // Drawn before the children, to lie behind them, and before the clip is pushed, which thus
    // holds for the children alone.
    if (Graphic* graphic = IfRunning(a_parts.graphic); graphic && graphic->color.a > 0)
        graphic->Draw(a_list, transform, graphic->PaintIn(a_look));

    const ClipRect* clip = IfRunning(a_parts.clip);
    if (clip)
        a_list.PushClip(transform, clip->Area());
    for (const auto& child : a_node.Children()) {
        if (!child->IsActive())
            continue;
        // The same test as BelongsToOuterCanvas, written out to reuse the parts that were found.
        if (const AnchoredRect::Parts& childParts = PartsOf(*child); !childParts.canvas)
            DrawTree(*child, childParts, a_look, a_list);
    }
    if (clip)
        a_list.PopClip();
}

bool BlocksPointers(const Node& a_node)
{
    const CanvasGroup* group = IfRunning(PartsOf(a_node).group);
    return !group || group->blocksPointers;
}

// Children come before their node and the last child first, the reverse of drawing, so the
// front-most hit wins. The look's warp plays no part: a control that shrinks under a press keeps
// its full area.
Node* HitTree(Node& a_node, Vec2 a_worldPoint)
{
    if (!BlocksPointers(a_node) || !a_node.World().IsInvertible())
        return nullptr;

    const AnchoredRect::Parts& parts = PartsOf(a_node);
    const Vec2 point = a_node.World().Inverse().Point(a_worldPoint);
    if (const ClipRect* clip = IfRunning(parts.clip); !clip || clip->Area().Contains(point)) {
        for (const auto& child : a_node.Children() | std::views::reverse) {
            if (Node* hit = BelongsToOuterCanvas(*child) ? HitTree(*child, a_worldPoint) : nullptr)
                return hit;
        }
    }
    // A graphic decides alone, even when it is not running; a control catches pointers by itself
    // only on a node without one.
    const bool catches = parts.graphic ? parts.graphic->IsRunning() && parts.graphic->pointerTarget
                                       : IfRunning(parts.control) != nullptr;
    // Find cannot give null here: a node that catches has parts, and those come from its
    // rectangle.
    return catches && AnchoredRect::Find(a_node)->LocalRect().Contains(point) ? &a_node : nullptr;
}

} // namespace

void Canvas::Describe(Type<Canvas>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("space", &Canvas::space);
    a_type.Field("takesPointers", &Canvas::takesPointers);
}

float Canvas::ScreenScale()
{
    // A screen 1440 pixels high gives 2.
    return static_cast<float>(Screen::Size().y) / kHeight;
}

const Canvas* Canvas::RootOf(const Node& a_node)
{
    // Climbs all the way up, so the last canvas found is the outermost. Disabled ones count too.
    const Canvas* root = nullptr;
    for (const Node* node = &a_node; node; node = node->Parent()) {
        if (const Canvas* canvas = PartsOf(*node).canvas)
            root = canvas;
    }
    return root;
}

Affine Canvas::ViewOf(const Node& a_node)
{
    const Canvas* root = RootOf(a_node);
    const Camera* camera = root ? root->GetCamera() : nullptr;
    // Without a camera the world is taken to be in screen pixels already, hence the identity.
    return camera ? camera->View() : Affine{};
}

Camera* Canvas::GetCamera() const
{
    return Pass() == EDrawPass::World ? Camera::Showing(GetNode().Layer()) : nullptr;
}

Node* Canvas::HitTest(Vec2 a_pixel) const
{
    const Camera* camera = GetCamera();
    // Without a camera a pixel cannot be turned into a point of the world.
    if (!takesPointers || (Pass() == EDrawPass::World && !camera))
        return nullptr;
    // HitTree checks the groups from this node down; those above it are checked here.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (!BlocksPointers(*node))
            return nullptr;
    }
    return HitTree(GetNode(), camera ? camera->ScreenToWorld(a_pixel) : a_pixel);
}

void Canvas::FitScreen()
{
    if (space != ECanvasSpace::Screen || RootOf(GetNode()) != this)
        return;
    m_coversScreen = true;
    const Vec2 screen(Screen::Size());
    AnchoredRect& rect = AnchoredRect::Of(GetNode());
    rect.SetAnchors(Vec2(0), Vec2(0));
    // In units, which the node's scale turns into pixels: 1920 by 1080 has a scale of 1.5 and a
    // size of 1280 by 720.
    rect.SetBaseSize(screen / ScreenScale());
    // With both anchors at 0, the pivot goes to its fraction of the screen in pixels, such as
    // (960, 540) for a centered one.
    if (const Vec2 position = screen * rect.Pivot(); rect.Position() != position)
        rect.SetPosition(position);
    if (GetNode().Scale() != Vec2(ScreenScale()))
        GetNode().SetUniformScale(ScreenScale());
}

EDrawPass Canvas::Pass() const
{
    const Canvas* root = RootOf(GetNode());
    // RootOf finds canvases through their rectangles, so a canvas whose node has none yet goes by
    // its own space.
    return (root ? root : this)->space == ECanvasSpace::Screen ? EDrawPass::Overlay : EDrawPass::World;
}

// A canvas's pictures and letters take few calls when they are gathered by texture where they do not overlap.
void Canvas::Draw(DrawList& a_list)
{
    // Calls that were in the list before this canvas are left in their order.
    const size_t firstCall = a_list.Calls().size();
    DrawTree(GetNode(), PartsOf(GetNode()), LookAround(GetNode()), a_list);
    a_list.Regroup(firstCall);
}

// Sized before the creation hooks below it run, as they may measure themselves.
void Canvas::OnCreate()
{
    // Must come before FitScreen, as RootOf cannot see this canvas until its node has a rectangle.
    AnchoredRect::Of(GetNode());
    FitScreen();
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    UiSystem::Current().Add(*this);
    FitScreen();
}

void Canvas::OnDisable()
{
    Drawable::OnDisable();
    UiSystem::Current().Remove(*this);
}

// Inside another canvas it would otherwise be scaled to the screen twice.
void Canvas::OnParentChanged()
{
    // Only a canvas that FitScreen has sized is reset; one that never covered the screen keeps its
    // scale and anchors.
    if (!m_coversScreen || RootOf(GetNode()) == this)
        return;
    m_coversScreen = false;
    GetNode().SetUniformScale(1);
    AnchoredRect::Of(GetNode()).FillParent();
}

} // namespace cb
