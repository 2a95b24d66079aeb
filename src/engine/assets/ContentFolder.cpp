/*
 * Derives both folders from Linux's /proc/self/exe: /opt/game/bin/app gives /opt/game/bin and
 * /opt/game/content.
 */
#include "engine/assets/ContentFolder.h"

namespace cb {

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path PackedContentFolder()
{
    return ProgramFolder().parent_path() / "content";
}

} // namespace cb
