/*
 * Places children one after another along the line's own axis and aligns each one separately
 * across it. Along the line, one walk over the items finds what is left after the fixed needs, a
 * second adds up the final lengths, and a third places them. PreferredLength reports the same
 * needs to an outer layout, with padding and gaps included.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Type.h"

namespace cb {

void LineLayout::Describe(Type<LineLayout>& a_type)
{
    a_type.Field("padding", &LineLayout::padding);
    a_type.Field("spacing", &LineLayout::spacing);
    a_type.Field("align", &LineLayout::align);
}

void LineLayout::Arrange(int a_axis)
{
    const Rect room = padding.Inside(GetRect().LocalRect());
    a_axis == m_axis ? ArrangeAlong(room) : ArrangeAcross(room);
}

float LineLayout::PreferredLength(int a_axis) const
{
    float length = 0;
    ForEachItem([&](AnchoredRect& a_item) {
        const float needed = NeededLength(a_item, a_axis);
        length = a_axis == m_axis ? length + needed : std::max(length, needed);
    });
    return length + padding.Total(a_axis) + (a_axis == m_axis ? Gaps() : 0);
}

void LineLayout::ArrangeAlong(const Rect& a_room)
{
    // A line that is fitted to its children has no room left over to share out.
    const bool shares = !GetRect().Fits(m_axis);
    const auto grows = [&](const AnchoredRect& a_item) {
        return shares && a_item.Stretches(m_axis) && a_item.grow > 0;
    };

    // The room left for growing children, which count as zero here. It turns negative when the
    // others need more than there is.
    float spare = a_room.Size()[m_axis] - Gaps();
    float shareCount = 0;
    float fitted = 0;
    ForEachItem([&](AnchoredRect& a_item) {
        const float needed = grows(a_item) ? 0 : NeededLength(a_item, m_axis);
        spare -= needed;
        shareCount += grows(a_item) ? a_item.grow : 0;
        fitted += a_item.Fits(m_axis) ? needed : 0;
    });

    // In a row that is too short the fitted children give way, so that their texts shrink or wrap rather than spill.
    const float squeeze = m_axis == kAxisX && spare < -0.01f && fitted > 0 ? Clamp01(1 + spare / fitted) : 1;
    const auto lengthOf = [&](const AnchoredRect& a_item) {
        // With 90 to spare and grow values of 1 and 2, the children get 30 and 60. What a clamp
        // cuts off is not shared out again; it shows up in total and goes to the alignment. An
        // item that grows has added to shareCount, so the divisor is above zero.
        if (grows(a_item))
            return a_item.ClampLength(m_axis, std::max(spare, 0.0f) * a_item.grow / shareCount);
        // If fitted children need 200 together and spare is -50, squeeze is 1 - 50 / 200 = 0.75,
        // and a child that needs 80 gets 60.
        return NeededLength(a_item, m_axis) * (a_item.Fits(m_axis) ? squeeze : 1);
    };

    float total = Gaps();
    ForEachItem([&](AnchoredRect& a_item) { total += lengthOf(a_item); });
    const float start = a_room.min[m_axis] + (a_room.Size()[m_axis] - total) * align.fraction[m_axis];
    float done = 0;
    ForEachItem([&](AnchoredRect& a_item) {
        const float length = lengthOf(a_item);
        // Place takes the low side. As y points up, a column counts down from start + total, which
        // puts its first child at the top.
        a_item.Place(m_axis, m_axis == kAxisX ? start + done : start + total - done - length, length);
        done += length + spacing;
    });
}

void LineLayout::ArrangeAcross(const Rect& a_room)
{
    const int axis = 1 - m_axis;
    const float room = a_room.Size()[axis];
    ForEachItem([&](AnchoredRect& a_item) {
        float length = a_item.Stretches(axis) ? a_item.ClampLength(axis, room) : NeededLength(a_item, axis);
        // Only widths are held to the room; a fitted child that is too tall for a row keeps its
        // height.
        if (axis == kAxisX && a_item.Fits(axis) && length > room + 0.01f)
            length = room;
        a_item.Place(axis, a_room.min[axis] + (room - length) * align.fraction[axis], length);
    });
}

float LineLayout::Gaps() const
{
    // Without items the count would be -1, hence the lower bound of zero.
    return spacing * static_cast<float>(std::max(CountItems() - 1, 0));
}

} // namespace cb
