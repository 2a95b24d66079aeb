/*
 * Splits a path at its slashes into steps and follows them from the root of the stage, each step
 * searching at any depth below what the one before found. Find takes the number of steps to
 * follow, so FindShown runs the whole path and DescribeAbsence tries shorter ones to see where it
 * breaks off.
 */
#include "tools/drive/client/NodeQuery.h"

#include "engine/scene/Stage.h"
#include "tools/drive/client/Sight.h"
#include "tools/drive/script/Words.h"

#include <fnmatch.h>

namespace cb::drive {

NodeQuery::NodeQuery(std::string a_path) : m_path(std::move(a_path))
{
    std::istringstream stream(m_path);
    for (std::string source; std::getline(stream, source, '/');) {
        Step step{source, source};
        const size_t at = source.rfind('@');
        // The index comes off first, so "Tile_*~Gold@1" gives index 1, then text "Gold" and name
        // "Tile_*".
        if (const auto index = ParseNumber(at == source.npos ? "" : source.substr(at + 1)); index && *index >= 0) {
            step.index = static_cast<size_t>(*index);
            step.name.resize(at);
        }
        if (const size_t tilde = step.name.find('~'); tilde != source.npos) {
            step.text = step.name.substr(tilde + 1);
            step.name.resize(tilde);
        }
        m_steps.push_back(std::move(step));
    }
}

bool NodeQuery::Step::Matches(const Node& a_node) const
{
    const auto hasText = [&](const std::string& a_shown) { return a_shown.find(*text) != a_shown.npos; };
    // Text alone must be the node's own; otherwise the ancestors of a text would match as well.
    if (name.empty() && text) {
        const std::optional<std::string> own = OwnText(a_node);
        return own && hasText(*own);
    }
    if (fnmatch(name.c_str(), a_node.Name().c_str(), 0) != 0)
        return false;
    return !text || std::ranges::any_of(ShownTexts(a_node), hasText);
}

std::vector<Node*> NodeQuery::Find(size_t a_stepCount) const
{
    std::vector<Node*> found{&Stage::Current().Root()};
    for (const Step& step : std::span(m_steps).first(a_stepCount)) {
        std::vector<Node*> inner;
        for (const Node* outer : found) {
            ForEachShownBelow(*outer, [&](Node& a_node, int) {
                // Found nodes may lie within each other, and would then yield the same inner node
                // twice.
                if (step.Matches(a_node) && std::ranges::find(inner, &a_node) == inner.end())
                    inner.push_back(&a_node);
            });
        }
        // Counts from 0 through the matches under all outer nodes together.
        if (step.index)
            inner = *step.index < inner.size() ? std::vector{inner[*step.index]} : std::vector<Node*>();
        found = std::move(inner);
    }
    return found;
}

std::string NodeQuery::DescribeAbsence() const
{
    size_t reached = 0;
    // For "Shop/Tile/Buy" with no Tile shown, only Find(1) succeeds, giving "Shop shows no Tile".
    // The last step is taken as absent without a search.
    while (reached + 1 < m_steps.size() && !Find(reached + 1).empty())
        ++reached;
    if (reached == 0)
        return fmt::format("no {} is shown", m_steps.empty() ? m_path : m_steps.front().source);
    return fmt::format("{} shows no {}", m_steps[reached - 1].source, m_steps[reached].source);
}

} // namespace cb::drive
