/*
 * Turns the command line into a Game, runs it, and gives back the exit code. Run does the work;
 * main turns an exception that leaves it into one line on the error stream and code 1.
 */
#include "app/Game.h"
#include "app/Settings.h"
#include "engine/base/Clock.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace cb;

int Run(int a_count, char** a_arguments)
{
    std::string settingsFile;
    std::string dataFolder;
    std::string size = "1280x720";
    WindowSettings window{.title = "Card Battle"};

    CLI::App options("Card Battle", "cardbattle");
    options.add_option("--config", settingsFile, "The settings, as JSON")->type_name("FILE");
    options.add_option("--data-dir", dataFolder, "Where the player's data and the cache are kept")->type_name("DIR");
    options.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
    options.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    try {
        options.parse(a_count, a_arguments);
    } catch (const CLI::Success& request) {
        // CLI11 reports --help by throwing a Success, whose exit prints the text and returns 0. A
        // real parse error is not caught here and goes up to main.
        return options.exit(request);
    }
    window.size = ParseWindowSize(size);

    // Declared before the game, and so destroyed after it, because the game keeps using the clock.
    const SystemClock clock;
    Game game(clock, settingsFile.empty() ? Config() : ReadSettings(settingsFile),
              dataFolder.empty() ? StorageFolders::OfUser("cardbattle") : StorageFolders::Under(dataFolder), window,
              EDisplay::Window);
    game.App().Run();
    return 0;
}

} // namespace

int main(int a_count, char** a_arguments)
{
    try {
        return Run(a_count, a_arguments);
    } catch (const std::exception& error) {
        std::cerr << "cardbattle: " << error.what() << '\n';
        return 1;
    }
}
