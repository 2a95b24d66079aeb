// A mono sound, kept encoded until it is first played.
#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cb {

class SoundReader;

// A clip's samples read a part at a time, so that a long one is never decoded whole. Reads from bytes that it does not
// own.
class AudioStream {
public:
    explicit AudioStream(std::string_view a_bytes);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    int Rate() const;
    // Up to a_count samples: fewer at the end, then none until it is rewound.
    std::vector<int16_t> Read(size_t a_count);
    void Rewind();

private:
    std::unique_ptr<SoundReader> m_reader;
};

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
    // The stream reads from the clip, which must outlive it.
    std::unique_ptr<AudioStream> OpenStream() const { return std::make_unique<AudioStream>(m_bytes); }

private:
    std::string m_bytes;
    mutable double m_seconds = -1;
};

} // namespace cb
