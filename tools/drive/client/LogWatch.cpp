/*
 * Sorts the game's log lines as they arrive into complaints, which wait until TakeComplaints
 * empties them, and a short history, which Recent only reads. The sink calls Receive for an entry,
 * and one mutex guards both lists.
 */
#include "tools/drive/client/LogWatch.h"

#include "engine/base/EnumNames.h"

#include <utility>

namespace cb::drive {

namespace {

constexpr size_t kRecentLines = 12;

// How the game's loaders report what the content lacks.
constexpr std::array kMissingAssetMarks{"not found in bundle", "sound with name = ", "Audio data music is null",
                                        "No entity \""};

} // namespace

LogWatch::LogWatch() : m_sink([this](const LogEntry& a_entry) { Receive(a_entry); }) {}

void LogWatch::Receive(const LogEntry& a_entry)
{
    const std::string line = fmt::format("{} [{}] {}", EnumName(a_entry.level), a_entry.tag, a_entry.message);
    // Read once, at the first entry; a later change of the environment has no effect.
    static const bool isEchoed = std::getenv("CARDBATTLE_DRIVE_LOG") != nullptr;
    if (isEchoed)
        fmt::print("{}\n", line);
    if (a_entry.level == ELogLevel::Info)
        return;

    const std::scoped_lock lock(m_mutex);
    const auto isMarked = [&](const char* a_mark) { return line.find(a_mark) != line.npos; };
    // A missing asset is a complaint at any level but Info, which has returned above.
    if (a_entry.level == ELogLevel::Exception || std::ranges::any_of(kMissingAssetMarks, isMarked))
        m_complaints.push_back(line);
    // A line still in the history is not added again, so a repeated warning cannot push out the
    // others.
    if (std::ranges::find(m_recent, line) == m_recent.end())
        m_recent.push_back(line);
    if (m_recent.size() > kRecentLines)
        m_recent.pop_front();
}

std::vector<std::string> LogWatch::TakeComplaints()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_complaints, {});
}

std::string LogWatch::Recent() const
{
    const std::scoped_lock lock(m_mutex);
    std::string text;
    for (const std::string& line : m_recent)
        text += "  " + line + "\n";
    return text;
}

} // namespace cb::drive
