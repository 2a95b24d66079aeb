// Collects what is wrong with the content, so that one run reports it all.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace cb::pack {

class Faults {
public:
    // Runs a piece of work on a file and records what it throws, under that file unless the message names a place
    // itself. Returns whether the work ran to its end. May be called from several threads.
    bool Try(const std::filesystem::path& a_file, const std::function<void()>& a_work);

    void Add(const std::filesystem::path& a_file, std::string_view a_message);

    // Each is "file:line: what".
    const std::set<std::string>& Messages() const { return m_messages; }

private:
    std::mutex m_mutex;
    std::set<std::string> m_messages;
    std::set<std::string> m_reportedElsewhere; // so that a widget's fault shows once, however often it is used
};

} // namespace cb::pack
