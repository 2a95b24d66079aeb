// Finds shown nodes by a path such as "ShopPanel/Tile_*~Gold/Buy" or "Hand/Card@2"; see docs/journeys.md.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace cb::drive {

class NodeQuery {
public:
    explicit NodeQuery(std::string a_path);

    const std::string& Path() const { return m_path; }

    // In the order of the tree.
    std::vector<Node*> FindShown() const { return Find(m_steps.size()); }

    // For when nothing is found: how far the path leads.
    std::string DescribeAbsence() const;

private:
    struct Step {
        std::string source;
        std::string name; // may hold wildcards
        std::optional<std::string> text;
        std::optional<size_t> index;

        bool Matches(const Node& a_node) const;
    };

    std::vector<Node*> Find(size_t a_stepCount) const;

    std::string m_path;
    std::vector<Step> m_steps;
};

} // namespace cb::drive
