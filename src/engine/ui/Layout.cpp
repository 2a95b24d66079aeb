/*
 * Reads the padding and alignment values of content, and supplies what layouts share: the walk
 * over a node's items and the length that a rectangle needs. Layouts call NeededLength for each
 * item, and it asks the item's own content in turn, so needs are gathered from the inside out.
 * Nothing is resized here.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Value.h"
#include "engine/ui/RectShorthand.h"

namespace cb {

void Padding::Read(const Value& a_source, ReadContext&)
{
    const Value::Items numbers = a_source.IsArray() ? a_source.AsArray() : Value::Items{a_source};
    // Three numbers fail because 4 % 3 is 1, and five because 4 % 5 is 4. The test for empty comes
    // first, as it guards the division by zero.
    if (numbers.empty() || 4 % numbers.size() != 0)
        a_source.Fail("a padding is one, two or four numbers");
    // The index wraps around, so [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto side = [&numbers](size_t a_index) { return numbers[a_index % numbers.size()].AsFloat(); };
    *this = {{side(0), side(1), side(2), side(3)}};
}

void Alignment::Read(const Value& a_source, ReadContext&)
{
    fraction = ReadPlace(a_source);
}

void Layout::ForEachItem(FunctionRef<void(AnchoredRect&)> a_visitor) const
{
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        const Node& child = GetNode().Child(index);
        AnchoredRect* rect = child.IsActive() && !child.IsDoomed() ? AnchoredRect::Find(child) : nullptr;
        if (rect && !rect->floating)
            a_visitor(*rect);
    }
}

int Layout::CountItems() const
{
    int count = 0;
    ForEachItem([&count](AnchoredRect&) { ++count; });
    return count;
}

float NeededLength(const AnchoredRect& a_rect, int a_axis)
{
    if (!a_rect.Fits(a_axis) && !a_rect.Stretches(a_axis))
        return a_rect.Size()[a_axis];
    if (const Measurable* content = a_rect.GetParts().measurable)
        return a_rect.ClampLength(a_axis, content->PreferredLength(a_axis));

    float length = 0;
    for (const auto& child : a_rect.GetNode().Children()) {
        const AnchoredRect* inner = a_rect.Fits(a_axis) && child->IsActive() ? AnchoredRect::Find(*child) : nullptr;
        // A stretched child's base size is minus its margins, so subtracting it adds them: a need
        // of 100 with a base size of -16 makes 116.
        if (inner && !inner->floating && inner->Stretches(a_axis) && inner->GetParts().measurable)
            length = std::max(length, NeededLength(*inner, a_axis) - inner->BaseSize()[a_axis]);
    }
    return a_rect.ClampLength(a_axis, length);
}

} // namespace cb
