// cardbattle-pack: checks the content and packs it.

#include "app/Types.h"
#include "engine/assets/ContentFolder.h"
#include "engine/scene/TypeInfo.h"
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>

// Only a broken installation throws before the handlers, and the runtime names what it threw.
int main(int a_count, char** a_arguments) // NOLINT(bugprone-exception-escape)
{
    // The content folder is relative to where the command is run, the cache to where the program
    // lies. An option given below overwrites its default in place.
    cb::pack::PackOptions options{.content = "content",
                                  .output = cb::PackedContentFolder(),
                                  .cache = cb::ProgramFolder().parent_path() / "pack-cache"};

    CLI::App command("Checks Card Battle's content and packs it.", "cardbattle-pack");
    command.add_option("--content", options.content, "The sources; default: ./content")->type_name("DIR");
    command.add_option("--test-content", options.testContent, "Sources that only tests load")->type_name("DIR");
    command.add_option("--output", options.output, "Default: where the game looks")->type_name("DIR");
    command.add_option("--cache", options.cache, "Keeps baked pictures and sounds; builds may share it")
        ->type_name("DIR")
        ->envname("CARDBATTLE_PACK_CACHE");
    bool isLenient = false;
    command.add_flag("--lenient", isLenient, "Reports faults in the content without failing")
        ->envname("CARDBATTLE_PACK_LENIENT");

    // The exit code is 0 when all is well or faults are tolerated, 1 when the content has faults,
    // and 2 when the packer itself could not do its work.
    try {
        command.parse(a_count, a_arguments);
        // Checked here because listing a missing folder gives no files and no error.
        if (!std::filesystem::is_directory(options.content))
            throw std::runtime_error("there is no folder " + options.content.string());

        cb::TypeRegistry types;
        // The packer loads every asset it has baked, and needs the registered types for that.
        cb::RegisterAllTypes(types);
        const std::set<std::string> faults = cb::pack::Pack(options, types);
        for (const std::string& fault : faults)
            fmt::print(stderr, "{}\n", fault);
        // The faults are printed in either case; leniency changes only the exit code.
        return faults.empty() || isLenient ? 0 : 1;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It must be caught ahead of std::exception,
        // its base, or it would count as a failure.
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardbattle-pack: {}\n", error.what());
        return 2;
    }
}
