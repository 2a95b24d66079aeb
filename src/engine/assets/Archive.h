// The files of a bundle, read from a zip archive held in memory or from an open file.
#pragma once

#include "engine/assets/BundleFormat.h"

#include <memory>
#include <mutex>

struct zip;

namespace cb {

class Archive final : public BundleFiles {
public:
    // What a file may unpack to, so that a small hostile archive cannot exhaust the memory.
    static constexpr uint64_t kMaxFileSize = 64 << 20;

    // Throws DataError when the bytes are not a sound archive.
    explicit Archive(std::string a_bytes);

    // Reads the files from disk as they are asked for, so that only those in use take memory. Takes the descriptor,
    // and closes it even when it throws DataError.
    static std::unique_ptr<Archive> FromDescriptor(int a_descriptor);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::string ReadBytes(const std::string& a_file) const override;
    Value ReadData(const std::string& a_file) const override;

private:
    Archive() = default;

    mutable std::mutex m_mutex; // pages read their files again on the decoder's threads
    std::string m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_zip{nullptr, nullptr}; // reads from m_bytes, or from its file
};

} // namespace cb
