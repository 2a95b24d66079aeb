#include "engine/base/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace cb {
namespace {

struct Sinks {
    std::recursive_mutex mutex; // A sink may log its own failure.
    std::vector<const LogSink*> list;
};

Sinks& TheSinks()
{
    static Sinks sinks;
    return sinks;
}

} // namespace

LogSink::LogSink(std::function<void(const LogEntry&)> a_receive) : m_receive(std::move(a_receive))
{
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().list.push_back(this);
}

LogSink::~LogSink()
{
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().list, this);
}

void Log(ELogLevel a_level, std::string_view a_tag, std::string_view a_message)
{
    const std::scoped_lock lock(TheSinks().mutex);
    for (const LogSink* sink : TheSinks().list)
        sink->m_receive({a_level, a_tag, a_message});
}

void ReportCurrentException(std::string_view a_boundary)
{
    try {
        throw;
    } catch (const std::exception& exception) {
        Log(ELogLevel::Exception, a_boundary, exception.what());
    } catch (...) {
        Log(ELogLevel::Exception, a_boundary, "An exception of an unknown type");
    }
}

} // namespace cb
