#include "tools/pack/sounds/Sox.h"

#include "tools/pack/Files.h"

#include <glib.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace cb::pack {

namespace {

// sox tells the formats by these extensions.
constexpr const char* kRawInput = "in.f32";
constexpr const char* kRawOutput = "out.f32";
constexpr const char* kOggOutput = "out.ogg";

Samples ToSamples(const std::string& a_bytes)
{
    Samples samples(a_bytes.size() / sizeof(float));
    if (!samples.empty())
        std::memcpy(samples.data(), a_bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void RunSox(const std::string& a_input, const std::string& a_output, const std::string& a_effects)
{
    // -R seeds the noise and the stream's serial number, so that a recipe always gives the same bytes.
    std::vector<std::string> words{"sox", "-R", "-V1", "-r", std::to_string(kSampleRate), "-c", "1", a_input, a_output};
    std::istringstream stream(a_effects);
    for (std::string word; stream >> word;)
        words.push_back(word);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    char* errors = nullptr;
    int status = 0;
    // Leaving the descriptors alone lets the library start the program without a fork, which is slow in a process with
    // many threads.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_CLOEXEC_PIPES |
                                                G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, &errors, &status, nullptr))
        throw std::runtime_error("cannot run sox");
    const std::unique_ptr<char, decltype(&g_free)> ownedErrors(errors, g_free);
    if (status != 0)
        throw std::runtime_error(std::string(errors, std::strcspn(errors, "\n")) + " (" + a_effects + ")");
}

} // namespace

Samples Sox::Generate(const std::string& a_effects) const
{
    return ToSamples(Run(nullptr, kRawOutput, a_effects));
}

Samples Sox::Process(const Samples& a_samples, const std::string& a_effects) const
{
    return ToSamples(Run(&a_samples, kRawOutput, a_effects));
}

std::string Sox::EncodeOgg(const Samples& a_samples) const
{
    return Run(&a_samples, kOggOutput, "");
}

std::string Sox::Run(const Samples* a_input, const char* a_outputFile, const std::string& a_effects) const
{
    if (a_input) {
        WriteIfChanged(m_folder.Path() / kRawInput,
                       {reinterpret_cast<const char*>(a_input->data()), a_input->size() * sizeof(float)});
    }
    RunSox(a_input ? m_folder / kRawInput : "-n", m_folder / a_outputFile, a_effects);
    return ReadFile(m_folder.Path() / a_outputFile);
}

} // namespace cb::pack
