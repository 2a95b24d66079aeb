// A new, empty folder that is removed with all it holds when this object goes.
#pragma once

#include <filesystem>

namespace cb {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& a_inside) const { return m_path / a_inside; }

private:
    std::filesystem::path m_path;
};

} // namespace cb
