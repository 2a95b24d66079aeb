// What a player can see and reach of the scene.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace cb::drive {

// Shown nodes are active, and neither faded out nor scaled to nothing. Depth first; a child has depth 0.
void ForEachShownBelow(const Node& a_node, FunctionRef<void(Node&, int a_depth)> a_visitor);

// Whether a shown node is also on the screen, rather than beyond its edge or scrolled out of its list.
bool IsInView(const Node& a_node);

// As read: without tags.
std::optional<std::string> OwnText(const Node& a_node);
// The node's own, and those shown below it.
std::vector<std::string> ShownTexts(const Node& a_node);

// In screen pixels; a node without a rectangle is a point.
Rect ScreenRectOf(const Node& a_node);

// Where a press reaches the node, or else why none does.
struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
};
Reach FindReach(Node& a_node);

// One line for each shown text that does not fit its box, or that is a key rather than a text.
std::vector<std::string> FindOverflows();
std::vector<std::string> FindRawKeys();

enum class ETreeDetail {
    Brief, // canvases, texts and what takes presses
    Full,  // every node, with its place on the screen
};

// An outline of the shown nodes below one.
std::string DescribeTree(const Node& a_top, ETreeDetail a_detail = ETreeDetail::Brief);

} // namespace cb::drive
