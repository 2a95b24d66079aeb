// A scrolling grid that keeps only as many copies of its item as cover its rectangle, however long its list is.
#pragma once

#include "core/containers/Pool.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace cb {

class OptimizedScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<OptimizedScrollView>& a_type);

    // The entries carry no data: only their number matters.
    void SetData(int a_count);

    void OnDrag(const PointerEvent& a_event) override;
    void OnWheel(const PointerEvent& a_event) override;

    Vec2 size{1}; // Of a cell.
    Vec2 spacing{0};
    bool verticalLayout = true; // Entries fill row after row, rather than column after column.
    bool verticalScroll = true;
    bool horizontalScroll = true;
    Ref<AnchoredRect> itemTemplate;

private:
    void OnCreate() override;
    void Scroll(Vec2 a_movement);
    void Rebuild();

    Pool<AnchoredRect> m_items;
    int m_count = 0;
    Vec2 m_scrollValue{0}; // How far the content has moved, right and down.
};

// Fills a view with empty entries, to try it out.
class OSV_Test : public Component {
public:
    static void Describe(Type<OSV_Test>& a_type);

    int itemCount = 0;
    Ref<OptimizedScrollView> osv;

private:
    void OnStart() override { osv->SetData(itemCount); }
};

} // namespace cb
