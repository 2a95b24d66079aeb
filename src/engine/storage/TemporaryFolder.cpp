/*
 * Makes a uniquely named folder in the system's temporary directory; the destructor ignores
 * errors, since it must not throw.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace cb {

TemporaryFolder::TemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "cardbattle-XXXXXX";
    // mkdtemp replaces the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    m_path = path;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace cb
