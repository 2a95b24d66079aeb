// The game's log calls. They write nothing unless a test or a tool has attached a LogSink; only exceptions are kept.
#pragma once

#include "engine/base/Log.h"

#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cb {

// clang-format off
enum class EColorLog {
    aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime,
    magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow
};
// clang-format on

// A named colour, or one written as "rrggbbaa". It is a hint for whoever reads the call: no sink shows colours.
struct LogColor {
    constexpr LogColor(EColorLog) {}
    constexpr LogColor(const char*) {}
};

// A tag names the component that logs: "Core", "Net", "ApiManager".
namespace Logger {

void Log(std::string_view a_message, std::string_view a_tag = "General", LogColor a_color = "008000ff");
void LogWarning(std::string_view a_message, std::string_view a_tag = "General", LogColor a_color = "ff7500ff");
void LogError(std::string_view a_message, std::string_view a_tag = "General", LogColor a_color = "ff0000ff");

// The same calls for a component that has a log of its own; the file's name goes before the tag.
void LogInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color);
void LogWarningInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color);
void LogErrorInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color);
void LogPacketInFile(std::string_view a_file, std::string_view a_packetName, std::string_view a_json);

// Sends a caught exception to the crash log. Guarded(a_title, function) does the same around a call.
void LogCrashlytics(std::string_view a_title, const std::exception& a_exception, std::string_view a_logs = {});

// Logs a caught exception as an error under the tag, its message above its kind (C++ keeps no stack trace for it), and
// sends it to the crash log with the tag as title.
void LogFailure(std::string_view a_tag, const std::exception& a_exception);

// Runs the function, and returns whether it ran to its end. What it throws is handed to LogFailure; what is no
// std::exception, to the crash log alone.
template <class Function>
bool CatchFailure(std::string_view a_tag, Function&& a_function)
{
    try {
        a_function();
        return true;
    } catch (const std::exception& exception) {
        LogFailure(a_tag, exception);
    } catch (...) {
        ReportCurrentException(a_tag);
    }
    return false;
}

std::string FormatLog(std::string_view a_message, std::string_view a_prefix, LogColor a_color = "008000ff");

// Logs a long text in pieces of at most 1023 bytes.
void LargeDebugLog(std::string_view a_content);

// One packet as a block of an HTML log.
std::string FormatPacketLog(std::string_view a_packetName, std::string_view a_json);
// The HTML log of that name, beside the data folder. It is begun on first use and stays open.
std::ostream& GetStreamWriter(std::string_view a_filename);

} // namespace Logger

} // namespace cb
