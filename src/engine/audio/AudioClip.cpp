/*
 * Decodes mono sounds from memory through libsndfile's virtual I/O. SoundReader opens the bytes
 * and answers the library's callbacks. AudioClip makes a short-lived one to decode everything or
 * to measure the length, while AudioStream keeps one and reads on from where it stopped. Refused
 * bytes raise no error: they behave as a sound without frames.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace cb {
namespace {

// Ten minutes at 48,000 Hz, which is 28,800,000 frames; at a lower rate the same count lasts
// longer. It bounds what ReadAll allocates, since the frame count comes from the sound itself.
constexpr sf_count_t kMaxFrames = sf_count_t{48'000} * 600;

} // namespace

// A sound file that is read from memory.
class SoundReader {
public:
    explicit SoundReader(std::string_view a_bytes) : m_bytes(a_bytes)
    {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* a_self) { return Self(a_self).Size(); },
            .seek = [](sf_count_t a_offset, int a_from, void* a_self) { return Self(a_self).Seek(a_offset, a_from); },
            .read = [](void* a_to, sf_count_t a_count, void* a_self) { return Self(a_self).Read(a_to, a_count); },
            .write = nullptr,
            .tell = [](void* a_self) { return Self(a_self).m_position; },
        };
        // The library keeps this pointer for its callbacks, so a reader must not move while its
        // file is open.
        m_file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
        // A refused sound gets a rate of 1 so that Seconds divides 0 by 1. Its file may still be
        // open, which is why reading and rewinding test info.frames as well as m_file.
        if (!m_file || info.channels != 1 || info.samplerate <= 0 || info.frames < 0 || info.frames > kMaxFrames)
            info = {.frames = 0, .samplerate = 1};
    }

    std::vector<int16_t> ReadAll() { return ReadSamples(static_cast<size_t>(info.frames)); }

    std::vector<int16_t> ReadSamples(size_t a_count)
    {
        // Through floats: a lossy codec can overshoot full scale, which the library's own conversion would wrap.
        std::vector<float> exact(m_file && info.frames > 0 ? a_count : 0);
        if (!exact.empty())
            exact.resize(static_cast<size_t>(std::max<sf_count_t>(
                0, sf_readf_float(m_file.get(), exact.data(), static_cast<sf_count_t>(exact.size())))));
        std::vector<int16_t> samples(exact.size());
        // A sample of 1.2 is held to 1 and stored as 32767; -1 is stored as -32767.
        for (size_t index = 0; index < exact.size(); ++index)
            samples[index] = static_cast<int16_t>(std::max(-1.0f, std::min(1.0f, exact[index])) * 32767);
        return samples;
    }

    void Rewind()
    {
        if (m_file && info.frames > 0)
            sf_seek(m_file.get(), 0, SEEK_SET);
    }

    SF_INFO info{};

private:
    static SoundReader& Self(void* a_self) { return *static_cast<SoundReader*>(a_self); }

    sf_count_t Size() const { return std::ssize(m_bytes); }

    sf_count_t Seek(sf_count_t a_offset, int a_from)
    {
        const sf_count_t origin = a_from == SEEK_SET ? 0 : a_from == SEEK_CUR ? m_position : Size();
        // The position stays within 0 and Size: from byte 40 of 100, a seek by -50 is cut to -40
        // and lands on 0. Read depends on this, because string_view::copy throws for a position
        // past the end.
        return m_position = origin + std::clamp(a_offset, -origin, Size() - origin);
    }

    sf_count_t Read(void* a_to, sf_count_t a_count)
    {
        const auto count = static_cast<sf_count_t>(m_bytes.copy(static_cast<char*>(a_to), a_count, m_position));
        m_position += count;
        return count;
    }

    std::string_view m_bytes;
    sf_count_t m_position = 0;
    // Declared last so that it is closed first, while the members that its callbacks use still
    // exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, &sf_close};
};

AudioStream::AudioStream(std::string_view a_bytes) : m_reader(std::make_unique<SoundReader>(a_bytes)) {}

AudioStream::~AudioStream() = default;

int AudioStream::Rate() const
{
    return m_reader->info.samplerate;
}

std::vector<int16_t> AudioStream::Read(size_t a_count)
{
    return m_reader->ReadSamples(a_count);
}

void AudioStream::Rewind()
{
    m_reader->Rewind();
}

AudioClip::Samples AudioClip::Decode() const
{
    SoundReader reader(m_bytes);
    return {reader.ReadAll(), reader.info.samplerate};
}

double AudioClip::Seconds() const
{
    // A negative value means not measured yet; a refused sound is remembered as 0 and not opened
    // again.
    if (m_seconds < 0) {
        const SF_INFO info = SoundReader(m_bytes).info;
        m_seconds = static_cast<double>(info.frames) / info.samplerate;
    }
    return m_seconds;
}

} // namespace cb
