#include "app/Game.h"
#include "app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace cb;

Vec2i ParseSize(std::string_view a_text)
{
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    const size_t cross = a_text.find('x');
    const Vec2i size(ParseInteger<int>(a_text.substr(0, cross)).value_or(0),
                     ParseInteger<int>(a_text.substr(cross + 1)).value_or(0));
    if (cross == std::string_view::npos || size != glm::clamp(size, kSmallest, kLargest))
        throw std::invalid_argument(Format("--size: expected WxH, each from {0} to {1}", kSmallest, kLargest));
    return size;
}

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
        return options.exit(request);
    }
    window.size = ParseSize(size);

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
