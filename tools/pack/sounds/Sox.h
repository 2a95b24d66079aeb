// Runs sox on mono samples.
#pragma once

#include "engine/storage/TemporaryFolder.h"

#include <string>
#include <vector>

namespace cb::pack {

using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;

// Effects are written as on sox's command line. When sox refuses them, the exception carries its message.
class Sox {
public:
    // What a chain that starts with "synth" gives.
    Samples Generate(const std::string& a_effects) const;
    Samples Process(const Samples& a_samples, const std::string& a_effects) const;
    std::string EncodeOgg(const Samples& a_samples) const;

private:
    std::string Run(const Samples* a_input, const char* a_outputFile, const std::string& a_effects) const;

    TemporaryFolder m_folder;
};

} // namespace cb::pack
