// The files of a bundle, read from a zip archive held in memory.
#pragma once

#include "engine/assets/BundleFormat.h"

#include <memory>

struct zip;

namespace cb {

class Archive final : public BundleFiles {
public:
    // What a file may unpack to, so that a small hostile archive cannot exhaust the memory.
    static constexpr uint64_t kMaxFileSize = 64 << 20;

    // Throws DataError when the bytes are not a sound archive.
    explicit Archive(std::string a_bytes);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::string ReadBytes(const std::string& a_file) const override;
    Value ReadData(const std::string& a_file) const override;

private:
    std::string m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_zip; // reads from m_bytes
};

} // namespace cb
