// Where messages and caught exceptions go. Nothing is written anywhere unless a sink is attached.
#pragma once

#include <functional>
#include <string_view>

namespace cb {

enum class ELogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    ELogLevel level;
    std::string_view tag; // For an exception, the boundary that caught it.
    std::string_view message;
};

// Receives every entry for as long as it exists, on the thread that logs it, one entry at a time.
class LogSink {
public:
    explicit LogSink(std::function<void(const LogEntry&)> a_receive);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    friend void Log(ELogLevel, std::string_view, std::string_view);

    std::function<void(const LogEntry&)> m_receive;
};

void Log(ELogLevel a_level, std::string_view a_tag, std::string_view a_message);

// Logs the exception that is being handled. Only for use inside a catch block.
void ReportCurrentException(std::string_view a_boundary);

// An exception boundary: runs the function, and reports what it throws. Returns whether it ran to its end.
template <class Function>
bool Guarded(std::string_view a_boundary, Function&& a_function)
{
    try {
        a_function();
        return true;
    } catch (...) {
        ReportCurrentException(a_boundary);
        return false;
    }
}

} // namespace cb
