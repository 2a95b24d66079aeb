// The file in which caught exceptions are kept for a bug report.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace cb {

class CrashLog {
public:
    explicit CrashLog(std::filesystem::path a_file) : m_file(std::move(a_file)) {}

    // Appends a dated entry, from any thread. A fault that comes back at every frame is written once, and a full file
    // gives way to a new one, so the log stays small.
    void Record(std::string_view a_text) noexcept;

    const std::filesystem::path& File() const { return m_file; }

private:
    const std::filesystem::path m_file;
    std::mutex m_lock;
    std::string m_lastText;
};

} // namespace cb
