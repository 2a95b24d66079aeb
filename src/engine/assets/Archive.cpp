/*
 * Reads whole files out of a zip archive through libzip, from bytes that the object owns or from a
 * descriptor it has taken over. Both ways of opening check the archive's consistency, and
 * ReadBytes checks each file's size and checksum; a failure of these is thrown as DataError.
 */
#include "engine/assets/Archive.h"

#include "engine/base/Json.h"

#include <unistd.h>
#include <zip.h>

namespace cb {

Archive::Archive(std::string a_bytes) : m_bytes(std::move(a_bytes)), m_zip(nullptr, zip_discard)
{
    // The 0 leaves the buffer's ownership with m_bytes, which is declared before m_zip and so
    // outlives it.
    zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, nullptr);
    m_zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!m_zip) {
        // libzip takes over the source only when opening succeeds.
        zip_source_free(source);
        throw DataError("not a zip archive");
    }
}

std::unique_ptr<Archive> Archive::FromDescriptor(int a_descriptor)
{
    std::unique_ptr<Archive> archive(new Archive());
    archive->m_zip = {zip_fdopen(a_descriptor, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard};
    if (!archive->m_zip) {
        // Likewise, a failed zip_fdopen leaves the descriptor with the caller.
        close(a_descriptor);
        throw DataError("not a zip archive");
    }
    return archive;
}

std::string Archive::ReadBytes(const std::string& a_file) const
{
    const std::lock_guard lock(m_mutex);
    zip_stat_t stat;
    // The size is checked before the buffer is allocated.
    if (zip_stat(m_zip.get(), a_file.c_str(), 0, &stat) != 0 || stat.size > kMaxFileSize)
        throw DataError(a_file + " is absent or too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), stat.index, 0),
                                                                  zip_fclose);

    // The checksum is only verified by a read that meets the end of the file, hence the second one.
    std::string content(stat.size, '\0');
    char beyond = 0;
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw DataError(a_file + " is damaged");
    return content;
}

Value Archive::ReadData(const std::string& a_file) const
{
    return ParseJson(ReadBytes(a_file));
}

} // namespace cb
