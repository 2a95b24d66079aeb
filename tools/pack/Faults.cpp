/*
 * Records failures as messages in a set, which sorts them and drops repeats. A lock guards the
 * additions, so work may fail on several threads at once.
 */
#include "tools/pack/Faults.h"

namespace cb::pack {

namespace {

bool StartsWithPlace(std::string_view a_message)
{
    // For "a.yaml:12: bad" the place is "a.yaml:12", and digits after its last colon make it one.
    const std::string_view place = a_message.substr(0, a_message.find(": "));
    const size_t colon = place.find_last_not_of("0123456789");
    return colon != place.npos && colon + 1 < place.size() && place[colon] == ':';
}

} // namespace

bool Faults::Try(const std::filesystem::path& a_file, const std::function<void()>& a_work)
{
    try {
        a_work();
        return true;
    } catch (const std::exception& error) {
        Add(a_file, error.what());
        return false;
    }
}

void Faults::Add(const std::filesystem::path& a_file, std::string_view a_message)
{
    const std::scoped_lock lock(m_mutex);
    if (!StartsWithPlace(a_message))
        m_messages.insert(fmt::format("{}:1: {}", a_file.string(), a_message));
    else if (a_message.starts_with(a_file.string()))
        m_messages.emplace(a_message);
    else if (m_reportedElsewhere.emplace(a_message).second)
        m_messages.insert(fmt::format("{} (used by {})", a_message, a_file.filename().string()));
}

} // namespace cb::pack
