// cardbattle-drive: plays the whole game, headless, from a script.

#include "app/Settings.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "tools/drive/Journey.h"
#include "tools/drive/client/ClientMain.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace cb;
using namespace cb::drive;

int Run(int a_count, char** a_arguments)
{
    JourneyOptions options{.shotsFolder = "shots"};
    std::string settingsFile;
    std::string size = "1280x720";
    std::string script;

    CLI::App command("Plays Card Battle from a script; see docs/journeys.md.", "cardbattle-drive");
    command.add_option("--config", settingsFile, "The settings; without them, a server is started")->type_name("FILE");
    command.add_option("--data-dir", options.dataFolder, "Default: a temporary folder")->type_name("DIR");
    command.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
    command.add_option("--shots", options.shotsFolder, "Where pictures go; default: ./shots")->type_name("DIR");
    command.add_option("--timeout", options.timeout, "How long a line may wait")
        ->type_name("SECONDS")
        ->capture_default_str();
    command.add_option("SCRIPT", script, "A journey; - reads standard input")->required();
    try {
        // CLI11 reports a call for help by an exception of its Success kind, which is printed and
        // ends the program normally. Wrong arguments throw other kinds, which pass on to main and
        // give status 1.
        command.parse(a_count, a_arguments);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    }
    options.size = ParseWindowSize(size);
    if (!settingsFile.empty()) {
        ReadSettings(settingsFile); // for its complaints, which name the file
        // The journey keeps the file's plain JSON rather than the parsed settings, because
        // "setting" lines change it by key and clients are sent it as a value.
        options.settings = ParseJson(ReadFile(settingsFile));
    }

    // With "-" this stream stays empty and the lines come from standard input. The path is then
    // "-" as well, so failures are reported under that name and fragments are looked for from the
    // working folder upwards.
    std::istringstream file(script == "-" ? "" : ReadFile(script));
    Journey(std::move(options)).Run(script == "-" ? std::cin : file, script);
    return 0;
}

} // namespace

int main(int a_count, char** a_arguments)
{
    // The driver and its clients write to one output, which must stay in order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        // One program plays both parts: ClientProcess starts it again with kClientArgument as its
        // sole argument, and any other command line runs a script.
        return a_count == 2 && a_arguments[1] == kClientArgument ? RunClient() : Run(a_count, a_arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardbattle-drive: {}\n", error.what());
        return 1;
    }
}
