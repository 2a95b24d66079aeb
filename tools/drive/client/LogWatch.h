// Listens to the game's log for what must fail a journey, and keeps the rest for the report of a failure.
#pragma once

#include "engine/base/Log.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace cb::drive {

class LogWatch {
public:
    LogWatch();

    // Caught exceptions and missing assets since the last call.
    std::vector<std::string> TakeComplaints();

    // The latest warnings and errors, one a line.
    std::string Recent() const;

private:
    void Receive(const LogEntry& a_entry);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_complaints;
    std::deque<std::string> m_recent;
    LogSink m_sink; // last, so that it is detached first
};

} // namespace cb::drive
