// What a journey waits for, such as `Shop hidden` or `Header/Thune text >= 100`.
#pragma once

#include "tools/drive/client/NodeQuery.h"
#include "tools/drive/client/Session.h"
#include "tools/drive/script/Comparison.h"

namespace cb::drive {

// Something that can be compared or kept in a variable: `NODE text`, `NODE number`, `NODE count`, `NODE Type.field`,
// `NODE x`, `NODE y`, `pref KEY`, `file NAME`, `clipboard`, `url`, or
// `panels [shown]`: those that the present mode loads, or those of them that are shown, joined by commas.
class Reading {
public:
    Reading(Words& a_words, const Session& a_session);

    // One for each node or text that the reading covers.
    std::vector<std::string> Values() const { return m_values(); }
    std::string DescribeAbsence() const;

private:
    std::optional<NodeQuery> m_query;
    std::string m_aspect;
    std::function<std::vector<std::string>()> m_values;
};

using Condition = std::function<Obstacle()>;

// Takes all the words.
Condition ParseCondition(Words& a_words, const Session& a_session);

} // namespace cb::drive
