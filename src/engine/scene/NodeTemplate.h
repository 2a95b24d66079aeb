// A tree of nodes kept as an asset, to be copied into the scene. A scene is one too.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace cb {

class NodeTemplate : public Asset {
public:
    explicit NodeTemplate(std::unique_ptr<Node> a_root) : m_root(std::move(a_root)) {}

    const Node& Root() const { return *m_root; }

    Node& Instantiate(Node* a_parent = nullptr) const { return cb::Instantiate(*m_root, a_parent); }

    // Returns the copy's component; throws when the template's root has none.
    template <class T>
    T& Instantiate(Node* a_parent = nullptr) const
    {
        return Require(Instantiate(a_parent).Get<T>());
    }

private:
    std::unique_ptr<Node> m_root;
};

} // namespace cb
