// Flips the parts of the HUD that change sides, and flips back what must stay readable inside them.
#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace cb {

inline void MirrorNode(Node& a_node, bool a_isMirrored)
{
    a_node.SetScale({a_isMirrored ? -1 : 1, 1});
}

inline void MirrorNodes(std::span<const Ref<Node>> a_nodes, bool a_isMirrored)
{
    for (const Ref<Node>& node : a_nodes)
        MirrorNode(*node, a_isMirrored);
}

} // namespace cb
