/*
 * Starts the server from its command line and runs it until its HTTP loop returns. Options begin
 * with defaults that parsing overwrites, and every failure inside the try block ends in one line
 * on stderr and a failing exit code.
 */
#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "tools/server/Server.h"

#include <CLI/CLI.hpp>

namespace {

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/me the result is
// /home/me/.local/share/cardbattle-server.
std::filesystem::path DefaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto base = dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "cardbattle-server";
}

void PrintProblem(const cb::LogEntry& a_entry)
{
    if (a_entry.level != cb::ELogLevel::Info)
        fmt::print(stderr, "cardbattle-server: {}: {}\n", a_entry.tag, a_entry.message);
}

} // namespace

// Only a broken installation throws before the handlers, and the runtime names what it threw.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    constexpr uint16_t kDefaultPort = 8470;
    cb::server::ServerOptions options{kDefaultPort, DefaultDataFolder(), cb::PackedContentFolder()};

    CLI::App program("Card Battle's development server. It listens on this machine only.", "cardbattle-server");
    program.add_option("--port", options.port, "The HTTP port; 0 takes a free one")->capture_default_str();
    program.add_option("--data-dir", options.dataFolder, "Where the accounts are kept");
    program.add_option("--content", options.contentFolder, "The packed content");
    program.add_flag("--control", options.hasControl, "Lets tests arrange accounts and faults");

    try {
        program.parse(argc, argv);
        // Declared before the server, so it is destroyed after it.
        const cb::LogSink problems(PrintProblem);
        std::filesystem::create_directories(options.dataFolder);
        cb::server::Server server(options);
        server.Http().StopOnSignals();
        // Asks the server for the port, since option 0 leaves the choice open. The flush lets a
        // program reading through a pipe see the line before Run blocks.
        fmt::print("listening on http://127.0.0.1:{}\n", server.Http().Port());
        std::fflush(stdout);
        server.Http().Run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help requests arrive here as exceptions too, so this handler must stand before the
        // general one.
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardbattle-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
