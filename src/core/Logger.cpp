/*
 * Gives the game its logging functions, which forward to the engine's log with a level and a tag,
 * and builds HTML logs of packets. The functions with a file argument write to that same log and
 * only put the file into the tag. The HTML side has two halves that callers combine:
 * GetStreamWriter opens a page and writes its head, and FormatPacketLog makes one entry for it.
 */
#include "core/Logger.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/Storage.h"

#include <atomic>
#include <fstream>
#include <map>

namespace cb::Logger {
namespace {

// The JSON of an entry starts hidden. The Copy button finds it by its id and copies its text, so
// the class and function names here must match those in FormatPacketLog.
constexpr std::string_view kPacketLogHead = R"(<meta charset="utf-8">
<style>
  .Error, .Assert, .Exception { color: #b3261e; }
  .Warning { color: #b26a00; }
  .Log { color: #222; border-bottom: 1px solid #ccc; }
  .Json { display: none; }
</style>
<script>
  function copyToClipboard(id) { navigator.clipboard.writeText(document.getElementById(id).textContent); }
</script>
)";

// Packets carry text from other people, which must not become markup.
std::string EscapeHtml(std::string_view a_text)
{
    std::string escaped;
    // Each input character is replaced once, so the ampersand of an entity just written is not
    // escaped again.
    for (const char letter : a_text)
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : std::string(1, letter);
    return escaped;
}

// What follows "-PlayerPrefId" on the command line. It keeps apart the logs of several clients on one machine.
std::string PlayerPrefId()
{
    // Linux separates the arguments in this file with null characters, hence the delimiter. If the
    // file cannot be opened, the loop does not run and the id is empty.
    std::ifstream commandLine("/proc/self/cmdline");
    std::string argument;
    while (std::getline(commandLine, argument, '\0')) {
        if (argument == "-PlayerPrefId")
            return std::getline(commandLine, argument, '\0') ? argument : "";
    }
    return {};
}

std::string FileTag(std::string_view a_file, std::string_view a_tag)
{
    // File "net" with tag "Hello" gives the tag "net/Hello".
    return Format("{0}/{1}", a_file, a_tag);
}

} // namespace

void Log(std::string_view a_message, std::string_view a_tag, LogColor)
{
    cb::Log(ELogLevel::Info, a_tag, a_message);
}

void LogWarning(std::string_view a_message, std::string_view a_tag, LogColor)
{
    cb::Log(ELogLevel::Warning, a_tag, a_message);
}

void LogError(std::string_view a_message, std::string_view a_tag, LogColor)
{
    cb::Log(ELogLevel::Error, a_tag, a_message);
}

void LogInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color)
{
    Log(a_message, FileTag(a_file, a_tag), a_color);
}

void LogWarningInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color)
{
    LogWarning(a_message, FileTag(a_file, a_tag), a_color);
}

void LogErrorInFile(std::string_view a_file, std::string_view a_message, std::string_view a_tag, LogColor a_color)
{
    LogError(a_message, FileTag(a_file, a_tag), a_color);
}

void LogPacketInFile(std::string_view a_file, std::string_view a_packetName, std::string_view a_json)
{
    Log(a_json, FileTag(a_file, a_packetName));
}

void LogCrashlytics(std::string_view a_title, const std::exception& a_exception, std::string_view)
{
    // The Exception level is the one that Game's log sink copies into the crash log. The last
    // argument is not used.
    cb::Log(ELogLevel::Exception, a_title, a_exception.what());
}

std::string FormatLog(std::string_view a_message, std::string_view a_prefix, LogColor)
{
    return Format("CoreLogger ({0}): {1}", a_prefix, a_message);
}

void LargeDebugLog(std::string_view a_content)
{
    constexpr size_t kPiece = 1023;
    // 2500 characters go out as pieces of 1023, 1023 and 454. Exactly 1023 make a single piece,
    // and empty content still logs one empty message.
    for (; a_content.size() > kPiece; a_content.remove_prefix(kPiece))
        Log(a_content.substr(0, kPiece));
    Log(a_content);
}

std::string FormatPacketLog(std::string_view a_packetName, std::string_view a_json)
{
    // Shared by all calls and atomic, so two threads cannot get the same id. The id appears twice
    // in an entry, on the hidden text and in the button's call, and is taken once for both.
    static std::atomic<uint64_t> nextId = 0;
    return Format(R"html(<div class="Log"><h3>{0}</h3><pre class="Json" id="{2}">{1}</pre>)html"
                  R"html(<button onclick="copyToClipboard('{2}')">Copy</button> {3:0.000} s</div>)html",
                  EscapeHtml(a_packetName), EscapeHtml(a_json), nextId++, Time::RealSeconds());
}

std::ostream& GetStreamWriter(std::string_view a_filename)
{
    static std::map<std::string, std::ofstream> writers;
    const std::string folder = Storage::Current().folders.data.parent_path().string();
    const std::string path = Format("{0}/{1}-{2}.html", folder, a_filename, PlayerPrefId());
    // The key is the full path, so a file is opened, and emptied of an earlier run, only on the
    // first request for it. File "packets" with id "2" gives "packets-2.html", beside the data
    // folder. Entries are never erased and a map does not move them, so the returned reference
    // stays valid.
    const auto [writer, isNew] = writers.try_emplace(path, path);
    // The head is written once, at the top of a newly opened file.
    if (isNew)
        writer->second << kPacketLogHead;
    return writer->second;
}

} // namespace cb::Logger
