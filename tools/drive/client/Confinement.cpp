#include "tools/drive/client/Confinement.h"

#include "engine/storage/Files.h"
#include "tools/drive/script/Words.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace cb::drive {
namespace {

constexpr uintmax_t kPage = 4096;

[[noreturn]] void Refuse(const std::string& a_what)
{
    throw StepFailure(fmt::format("cannot confine the data folder: {}: {}", a_what, std::strerror(errno)));
}

void WriteSystemFile(const char* a_path, const std::string& a_text)
{
    const int file = open(a_path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && write(file, a_text.data(), a_text.size()) == ssize_t(a_text.size());
    if (file >= 0)
        close(file);
    if (!written)
        Refuse(a_path);
}

// Room for every file, rounded up to whole pages as the file system counts them.
uintmax_t RoomFor(const std::filesystem::path& a_folder)
{
    uintmax_t bytes = 16 * kPage;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_folder))
        bytes += entry.is_regular_file() ? (entry.file_size() / kPage + 2) * kPage : kPage;
    return bytes;
}

// Takes whatever room is left.
void Fill(const std::filesystem::path& a_file)
{
    const int file = open(a_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        Refuse(a_file.string());
    const std::vector<char> block(kPage);
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(file, block.data(), size) > 0) {
        }
    }
    close(file);
}

} // namespace

void ConfineDataFolder(const std::filesystem::path& a_folder, const std::string& a_state)
{
    std::filesystem::create_directories(a_folder);
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        Refuse("unshare");
    WriteSystemFile("/proc/self/setgroups", "deny");
    WriteSystemFile("/proc/self/uid_map", fmt::format("0 {} 1", user));
    WriteSystemFile("/proc/self/gid_map", fmt::format("0 {} 1", group));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Refuse("a private mount tree");

    if (a_state == "readonly") {
        if (mount(a_folder.c_str(), a_folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            mount(nullptr, a_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            Refuse("a read-only " + a_folder.string());
        return;
    }

    // A small file system with a copy of the folder, and nothing to spare, takes its place; the folder beneath is
    // still reached through a descriptor that was opened before. What is written is lost with the process.
    const int original = open(a_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (original < 0)
        Refuse(a_folder.string());
    const std::string size = fmt::format("size={}", RoomFor(a_folder));
    if (mount("tmpfs", a_folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
        Refuse("a small file system");
    std::filesystem::copy(fmt::format("/proc/self/fd/{}", original), a_folder,
                          std::filesystem::copy_options::recursive);
    close(original);
    Fill(a_folder / ".filler");
}

} // namespace cb::drive
