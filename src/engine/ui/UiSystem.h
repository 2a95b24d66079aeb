// The stage's interface: its canvases, its pointers, and its share of each frame.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace cb {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& a_types);

class UiSystem : public Object {
public:
    // Made on first use; from then on the stage reads Input at the start of each frame.
    static UiSystem& Current();

    UiSystem();

    // The front-most node that catches a pointer at a screen position.
    Node* HitTest(Vec2 a_pixel) const;

    // Whether a node is active, not faded out or scaled to nothing, and at least partly on screen inside its clips.
    static bool IsShown(const Node& a_node);
    // What can be seen of a node's rectangle, in screen pixels.
    static Rect ShownRect(const Node& a_node);
    // A screen position at which a press lands on the node or below it, or on the control that it is a part of.
    // Nothing when it is hidden or covered.
    std::optional<Vec2> FindPressPoint(Node& a_node) const;

    // Brings canvases, layouts and cull notices up to date now, rather than before the frame is drawn.
    void UpdateLayout();

    PointerRouter& Pointers() { return m_pointers; }

    // Raised with the sound that content gave a control, when it is used.
    Signal<std::string_view> soundRequested;

private:
    friend class Canvas;
    friend class Graphic;

    void Add(Canvas& a_canvas) { m_canvases.push_back(&a_canvas); }
    void Remove(Canvas& a_canvas) { std::erase(m_canvases, &a_canvas); }
    void WatchCulling(Graphic& a_graphic);
    void ProcessInput();

    std::vector<Canvas*> m_canvases; // the running ones
    std::vector<Ref<Graphic>> m_cullWatchers;
    PointerRouter m_pointers;
};

} // namespace cb
