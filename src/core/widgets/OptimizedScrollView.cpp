/*
 * Works out which entries fall inside the rectangle and places pooled copies of the template over
 * them. New data, a drag, the wheel and a resize all end in Rebuild, which starts afresh from the
 * count, the scroll value and the present size. No copy belongs to an entry from one rebuild to
 * the next.
 */
#include "core/widgets/OptimizedScrollView.h"

#include "engine/scene/Type.h"

namespace cb {

void OptimizedScrollView::Describe(Type<OptimizedScrollView>& a_type)
{
    a_type.Field("size", &OptimizedScrollView::size);
    a_type.Field("spacing", &OptimizedScrollView::spacing);
    a_type.Field("verticalLayout", &OptimizedScrollView::verticalLayout);
    a_type.Field("verticalScroll", &OptimizedScrollView::verticalScroll);
    a_type.Field("horizontalScroll", &OptimizedScrollView::horizontalScroll);
    a_type.Field("itemTemplate", &OptimizedScrollView::itemTemplate);
}

void OSV_Test::Describe(Type<OSV_Test>& a_type)
{
    a_type.Field("itemCount", &OSV_Test::itemCount);
    a_type.Field("osv", &OSV_Test::osv);
}

void OptimizedScrollView::OnCreate()
{
    Widget::OnCreate();
    // The pool has to be set up before the resize signal is connected, since Rebuild uses it.
    m_items = {itemTemplate, &GetNode()};
    GetRect().resized.Connect(*this, &OptimizedScrollView::Rebuild);
}

void OptimizedScrollView::SetData(int a_count)
{
    m_count = a_count;
    Rebuild();
}

void OptimizedScrollView::OnDrag(const PointerEvent& a_event)
{
    Scroll(GetRect().ScreenToLocal(a_event.position) - GetRect().ScreenToLocal(a_event.position - a_event.delta));
}

void OptimizedScrollView::OnWheel(const PointerEvent& a_event)
{
    Scroll(-a_event.wheel * (size + spacing));
}

void OptimizedScrollView::Scroll(Vec2 a_movement)
{
    // A drag upwards has a positive y in local space, while m_scrollValue counts down as positive,
    // hence the minus sign.
    m_scrollValue += Vec2(horizontalScroll ? a_movement.x : 0, verticalScroll ? -a_movement.y : 0);
    Rebuild();
}

void OptimizedScrollView::Rebuild()
{
    m_items.SetPoolSize(0);
    const Vec2 pitch = size + spacing;
    // The pitch is a divisor below, so a negative spacing that cancels the size must stop here.
    if (m_count <= 0 || std::min({size.x, size.y, pitch.x, pitch.y}) <= 0)
        return;

    // A line is a row in the vertical layout and a column in the other. One more line than fits covers any offset.
    const int along = verticalLayout ? kAxisY : kAxisX;
    const int across = 1 - along;
    const Vec2 cells = GetRect().Size() / pitch;
    // A view narrower than one cell gives 0 here. The pool is then empty and the loop does not
    // run, so nothing is divided by zero.
    const int cellsPerLine = std::max(static_cast<int>(cells[across]), 0);
    const int lines = static_cast<int>(std::ceil(cells[along])) + 1;
    // With a pitch of 100 and the content moved up by 250, this is floor(2.5) = 2, the line partly
    // scrolled out at the top. Content dragged down past its start gives a negative line, whose
    // entries the loop skips.
    const int firstLine = static_cast<int>(std::floor(-m_scrollValue[along] / pitch[along]));

    m_items.SetPoolSize(lines * cellsPerLine);
    for (int copy = 0; copy < lines * cellsPerLine; ++copy) {
        const int entry = firstLine * cellsPerLine + copy;
        if (entry < 0 || entry >= m_count)
            continue;
        Vec2 cell(0);
        const int line = entry / cellsPerLine;
        cell[along] = static_cast<float>(line);
        cell[across] = static_cast<float>(entry % cellsPerLine);

        AnchoredRect& item = *m_items[copy];
        item.SetActive(true);
        item.SetAnchors({0, 1}, {0, 1});
        item.SetPivot({0, 1});
        item.SetSize(size);
        // Cell (1, 2) with a pitch of 100 and a scroll value of (0, -150) comes to (100, 50), and
        // so to (100, -50) from the top left corner, as y grows upwards there.
        item.SetPosition((cell * pitch + m_scrollValue) * Vec2(1, -1));
    }
}

} // namespace cb
