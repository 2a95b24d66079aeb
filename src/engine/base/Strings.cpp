/*
 * Replaces from left to right without overlap, so "aaa" with "aa" turned into "b" gives "ba"; an
 * empty search text leaves the input as it is.
 */
#include "engine/base/Strings.h"

namespace cb {

std::string ReplaceAll(std::string_view a_text, std::string_view a_from, std::string_view a_to)
{
    std::string result;
    for (size_t found = 0; !a_from.empty() && (found = a_text.find(a_from)) != std::string_view::npos;) {
        result.append(a_text.substr(0, found)).append(a_to);
        a_text.remove_prefix(found + a_from.size());
    }
    return result.append(a_text);
}

} // namespace cb
