// Whole-file reading and writing. Failures throw std::system_error, with the path in the message.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

// Nothing when there is no such file.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& a_path);

std::string ReadFile(const std::filesystem::path& a_path);

// After a failure or a crash the file is as it was before. Makes the missing folders. Only the user can read the file.
void WriteFileAtomically(const std::filesystem::path& a_path, std::string_view a_bytes);

// Renames a file that cannot be understood to "<name>.damaged", so that it is neither read again nor overwritten.
void SetFileAside(const std::filesystem::path& a_path) noexcept;

} // namespace cb
