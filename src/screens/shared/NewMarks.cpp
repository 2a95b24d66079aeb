/*
 * Erases every copy of the name, so a repeated entry still causes one announcement.
 */
#include "screens/shared/NewMarks.h"

#include "playerdata/Announce.h"

namespace cb {

void MarkAsSeen(std::vector<std::string>& a_newThings, const std::string& a_name)
{
    if (std::erase(a_newThings, a_name) > 0)
        Announce::Event("Self_ResourcesUpdated");
}

} // namespace cb
