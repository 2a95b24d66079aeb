// A component that takes a turn in the drawing of each frame while it is running. A camera shows those whose node is
// on one of its layers.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace cb {

// From back to front.
enum class ESortingLayer : uint8_t {
    Background,
    Ground,
    AreaVisual,
    Shadow,
    Default,
    Entity,
    EntityHigh,
    Effects,
    HUD
};

enum class EDrawPass : uint8_t {
    None,
    Mask,    // by each camera, before all that it shows
    World,   // by each camera: by sorting layer, then order, then from the greatest z to the least
    Overlay, // once, over all cameras, by order; the view is then in screen pixels
};

// Aligned to a cache line, which holds all of this class: sorting reads only that line, and the fields of a small
// drawable fill the next.
class alignas(64) Drawable : public Component {
public:
    static void Describe(Type<Drawable>& a_type);

    // Every drawable that is running, in no order.
    static std::span<Drawable* const> Enabled();

    Drawable();
    ~Drawable() override;

    virtual EDrawPass Pass() const { return mask == EMask::Write ? EDrawPass::Mask : EDrawPass::World; }

    // Must not change the scene. The list's view is the camera's, and need not be put back.
    virtual void Draw(DrawList& a_list) = 0;

    // Settles ties in the order of drawing: the later made is drawn over the earlier.
    uint64_t Serial() const { return m_serial; }

    ESortingLayer sortingLayer = ESortingLayer::Default;
    bool sortsByHeight = false; // at the same z, what is lower on the map is drawn over what is higher
    EMask mask = EMask::None;   // Write makes this a mask for the others, and invisible itself
    int sortingOrder = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr size_t kUnlisted = static_cast<size_t>(-1);

    void Unlist();

    // Sorting reads the serial with the fields above, from the first bytes of the object.
    uint64_t m_serial;
    size_t m_listIndex = kUnlisted;
};

} // namespace cb
