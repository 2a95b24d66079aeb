/*
 * Appends dated lines to one file under a lock.
 */
#include "engine/storage/CrashLog.h"

#include "engine/base/Dates.h"

#include <ctime>
#include <fstream>

namespace cb {

void CrashLog::Record(std::string_view a_text) noexcept
{
    constexpr uintmax_t kMaxBytes = uintmax_t{512} * 1024;

    const std::scoped_lock lock(m_lock);
    // Only the last text is compared, so A, B, A gives three entries.
    if (a_text == m_lastText)
        return;
    m_lastText = a_text;

    std::error_code error;
    // For a missing file file_size returns the largest uintmax_t, which exceeds the limit, hence
    // the check of the error.
    if (std::filesystem::file_size(m_file, error) > kMaxBytes && !error)
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
    std::ofstream(m_file, std::ios::app) << FormatIsoDate(int64_t{std::time(nullptr)} * 1000) << ' ' << a_text << '\n';
}

} // namespace cb
