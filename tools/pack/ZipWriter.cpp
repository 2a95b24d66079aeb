/*
 * Builds a zip archive in memory with libzip and returns its bytes. libzip reads the added bytes
 * only in zip_close, so the files have to stay in place until then. Name order from the map and a
 * fixed date make equal input give equal archives.
 */
#include "tools/pack/ZipWriter.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace cb::pack {

namespace {

// A DOS date holds the day in the low five bits, the month above it and the years since 1980 on
// top, so this is year 0, month 1, day 1.
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1; // 1 January 1980

void Require(bool a_succeeded)
{
    if (!a_succeeded)
        throw std::runtime_error("cannot write a zip archive");
}

void AddFile(zip_t* a_zip, const std::string& a_name, const std::string& a_bytes)
{
    // The last argument, 0, leaves the bytes with the caller: libzip does not free them.
    zip_source_t* source = zip_source_buffer(a_zip, a_bytes.data(), a_bytes.size(), 0);
    const zip_int64_t index = zip_file_add(a_zip, a_name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful zip_file_add takes over the source; after a failure it still has to be
    // freed here.
    if (index < 0)
        zip_source_free(source);
    Require(index >= 0);

    // Only the descriptions gain from compression: pictures and sounds are compressed already.
    const bool isText = a_name.ends_with(".json");
    Require(zip_set_file_compression(a_zip, index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, isText ? 3 : 0) == 0);
    Require(zip_file_set_dostime(a_zip, index, 0, kFirstDosDate, 0) == 0);
}

} // namespace

std::string WriteZip(const std::map<std::string, std::string>& a_files)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    Require(zip != nullptr);
    // The extra reference is taken only once opening has succeeded, because a failed open leaves
    // the source with its caller. Without it the buffer would be gone before it is read back.
    zip_source_keep(buffer.get()); // closing the archive gives up one reference

    for (const auto& [name, bytes] : a_files)
        AddFile(zip.get(), name, bytes);
    // A failed close leaves the archive allocated, so the pointer keeps it until this check has
    // passed and zip_discard frees it if the check throws.
    Require(zip_close(zip.get()) == 0);
    static_cast<void>(zip.release()); // freed by a successful close

    zip_stat_t stat;
    Require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
    std::string archive(stat.size, '\0');
    // A failed read returns -1 and a short one a smaller count; the signed size catches both.
    Require(zip_source_read(buffer.get(), archive.data(), archive.size()) == std::ssize(archive));
    zip_source_close(buffer.get());
    return archive;
}

} // namespace cb::pack
