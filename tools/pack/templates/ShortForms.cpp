/*
 * Turns a node's "rect" into a full "AnchoredRect" and then does the same for its children.
 */
#include "tools/pack/templates/ShortForms.h"

#include "engine/ui/RectShorthand.h"

namespace cb::pack {

void ExpandShortForms(Value& a_node)
{
    if (const Value* rect = a_node.Find("rect")) {
        // The pointer leads into the node, so it is read before Remove.
        Value fields = ExpandRectShorthand(*rect);
        fields.SetLocation(rect->Location());
        // Fields written out under "AnchoredRect" win over the shorthand's.
        for (const auto& [key, field] : a_node["AnchoredRect"].AsObject())
            fields.Set(key, field);
        a_node.Remove("rect");
        a_node.Remove("AnchoredRect");
        // First, since the node's other components count on having a rectangle.
        a_node.AsObject().emplace(a_node.AsObject().begin(), "AnchoredRect", std::move(fields));
    }
    if (Value* children = a_node.Find("children"))
        std::ranges::for_each(children->AsArray(), ExpandShortForms);
}

} // namespace cb::pack
