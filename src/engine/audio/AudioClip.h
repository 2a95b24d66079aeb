// A mono sound, kept encoded until it is first played.
#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <vector>

namespace cb {

class AudioClip : public Asset {
public:
    struct Samples {
        std::vector<int16_t> values;
        int rate = 0;
    };

    explicit AudioClip(std::string a_bytes) : m_bytes(std::move(a_bytes)) {}

    // Bytes that are not a mono sound of a sane length give no samples, and a length of 0.
    Samples Decode() const;
    double Seconds() const;

private:
    std::string m_bytes;
    mutable double m_seconds = -1;
};

} // namespace cb
