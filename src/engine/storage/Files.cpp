/*
 * Reads and replaces whole files through POSIX descriptors, retrying calls that a signal
 * interrupts. A write goes to a temporary file that is then renamed over the target, so a reader
 * sees either the old bytes or the new ones.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace cb {
namespace {

// Takes the cause from errno, so no call that may change errno can stand between the failure and
// this one.
[[noreturn]] void Fail(const char* a_action, const std::filesystem::path& a_path)
{
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + a_action + " " + a_path.string());
}

// Owns an open file number; a negative one is a failed open and is not closed. Copying is off
// because two owners would close the same number twice.
struct Descriptor {
    explicit Descriptor(int a_number) : number(a_number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

bool WriteAll(const Descriptor& a_file, std::string_view a_bytes)
{
    while (!a_bytes.empty()) {
        // One write may take only part of the bytes: of 100, 60 may go now and the other 40 in the
        // next round.
        const ssize_t written = write(a_file.number, a_bytes.data(), a_bytes.size());
        if (written >= 0)
            a_bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& a_path)
{
    const Descriptor file(open(a_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0 && errno == ENOENT)
        return std::nullopt;
    if (file.number < 0)
        Fail("read", a_path);

    std::string bytes;
    std::array<char, 65'536> block;
    // Zero is the end of the file and ends the loop; -1 enters the body, where errno decides
    // between another try and a throw.
    while (const ssize_t count = read(file.number, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read", a_path);
    }
    return bytes;
}

std::string ReadFile(const std::filesystem::path& a_path)
{
    std::optional<std::string> bytes = ReadFileIfPresent(a_path);
    if (!bytes) {
        errno = ENOENT;
        Fail("read", a_path);
    }
    return std::move(*bytes);
}

void WriteFileAtomically(const std::filesystem::path& a_path, std::string_view a_bytes)
{
    const std::filesystem::path folder = a_path.has_parent_path() ? a_path.parent_path() : ".";
    std::filesystem::create_directories(folder);

    // Beside the target, since a rename cannot cross file systems. mkostemp replaces the X's in
    // place, so this string then holds the real name.
    std::string temporary = a_path.string() + ".part-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.number < 0)
        Fail("write", a_path);
    // The bytes are flushed before the rename; otherwise a power cut could leave the final name on
    // a file whose contents never arrived.
    if (!WriteAll(file, a_bytes) || fsync(file.number) != 0 || rename(temporary.c_str(), a_path.c_str()) != 0) {
        // unlink may change errno, so the first cause is kept for the message.
        const int cause = errno;
        unlink(temporary.c_str());
        errno = cause;
        Fail("write", a_path);
    }

    // The rename itself lasts only once its folder is on the disk.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.number >= 0)
        fsync(directory.number);
}

void SetFileAside(const std::filesystem::path& a_path) noexcept
{
    std::error_code ignored;
    std::filesystem::rename(a_path, a_path.string() + ".damaged", ignored);
}

} // namespace cb
