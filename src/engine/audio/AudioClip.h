// A sound, as the bytes of its file.
#pragma once

#include "engine/scene/Asset.h"

namespace cb {

class AudioClip : public Asset {
public:
    // An Ogg Vorbis file; it is decoded when first played.
    explicit AudioClip(std::string a_bytes) : m_bytes(std::move(a_bytes)) {}

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace cb
