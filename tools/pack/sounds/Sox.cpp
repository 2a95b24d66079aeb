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

void Spawn(const std::filesystem::path& a_folder, const std::string& a_command)
{
    std::vector<std::string> words;
    std::istringstream stream(a_command);
    for (std::string word; stream >> word;)
        words.push_back(word);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    char* errors = nullptr;
    int status = 0;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_sync(a_folder.c_str(), arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, &errors, &status,
                      nullptr))
        throw std::runtime_error("cannot run " + words.front());
    const std::unique_ptr<char, decltype(&g_free)> ownedErrors(errors, g_free);
    if (status != 0)
        throw std::runtime_error(std::string(errors, std::strcspn(errors, "\n")) + " (" + a_command + ")");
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
    // -R seeds the noise and the stream's serial number, so that a recipe always gives the same bytes.
    Spawn(m_folder.Path(), fmt::format("sox -R -V1 -r {} -c 1 {} {} {}", kSampleRate, a_input ? kRawInput : "-n",
                                       a_outputFile, a_effects));
    return ReadFile(m_folder.Path() / a_outputFile);
}

} // namespace cb::pack
