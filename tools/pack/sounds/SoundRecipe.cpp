/*
 * Mixes the layers of a recipe into one mono buffer and then shapes the whole. AddLayer parses a
 * layer's notes, has MakeNote synthesize them with sox and adds them to m_mix at their times. Bake
 * then applies the recipe's effects, fits the length, sets the peak and encodes, in that order.
 * Note times are counted in beats, which m_beat turns into seconds, while attack and release are
 * in seconds already.
 */
#include "tools/pack/sounds/SoundRecipe.h"

#include "tools/pack/Yaml.h"
#include "tools/pack/sounds/Notes.h"
#include "tools/pack/sounds/Sox.h"

#include <utility>

namespace cb::pack {

namespace {

constexpr double kMaxSeconds = 300;
constexpr double kHeadroom = -12;  // dB; sox clips what its effects push beyond full scale
constexpr double kTailSeconds = 2; // the silence that an echo or a reverberation is given to die away in
// 60 dB below full scale.
constexpr float kInaudible = 1e-3f;

double Number(const Value& a_map, std::string_view a_key, double a_default)
{
    return a_map.Has(a_key) ? a_map[a_key].AsReal() : a_default;
}

size_t ToFrames(double a_seconds)
{
    // Written as a negated range so that NaN is refused as well, before the cast to an unsigned
    // type.
    if (!(a_seconds >= 0 && a_seconds <= kMaxSeconds))
        throw std::runtime_error(fmt::format("a time of {} s is out of range", a_seconds));
    return static_cast<size_t>(std::lround(a_seconds * kSampleRate));
}

float FromDecibels(double a_decibels)
{
    // 20 dB is a factor of ten in amplitude, so -12 gives about 0.25.
    return static_cast<float>(std::pow(10, a_decibels / 20));
}

void MixInto(Samples& a_mix, size_t a_at, std::span<const float> a_samples, float a_gain)
{
    // Only ever grows the mix, with zeros, so that overlapping notes add up. The pointers below
    // are taken afterwards, because resizing may move the samples.
    a_mix.resize(std::max(a_mix.size(), a_at + a_samples.size()));
    std::transform(a_samples.begin(), a_samples.end(), a_mix.data() + a_at, a_mix.data() + a_at,
                   [a_gain](float a_added, float a_mixed) { return a_mixed + a_added * a_gain; });
}

void Normalize(Samples& a_samples, double a_decibels)
{
    float peak = 0;
    for (const float sample : a_samples)
        peak = std::max(peak, std::abs(sample));
    // Also catches an empty buffer and keeps the division below from being by zero. After a return
    // the buffer therefore holds at least one sample.
    if (peak == 0)
        throw std::runtime_error("the sound is silent");
    const float gain = FromDecibels(a_decibels) / peak;
    for (float& sample : a_samples)
        sample *= gain;
}

void Fade(Samples& a_samples, double a_inSeconds, double a_outSeconds)
{
    // Each fade is cut to the sound's length, so on a short sound the two may overlap. A fade of
    // no frames skips its loop and its division.
    const size_t in = std::min(ToFrames(a_inSeconds), a_samples.size());
    const size_t out = std::min(ToFrames(a_outSeconds), a_samples.size());
    for (size_t i = 0; i < in; ++i)
        a_samples[i] *= static_cast<float>(i) / in;
    // Squared, which the ear takes for a natural decay.
    for (size_t i = 0; i < out; ++i)
        a_samples[a_samples.size() - 1 - i] *= static_cast<float>(i) / out * i / out;
}

// Replaces {hz}, {hz*2} and {seconds}.
std::string FillIn(std::string a_text, double a_hertz, double a_seconds)
{
    // Each pass puts a number where a placeholder stood, so the search can start over from the
    // front and still ends. At 440 Hz, {hz*2} becomes 880.0000.
    for (size_t open = a_text.find('{'); open != a_text.npos; open = a_text.find('{')) {
        const std::string inner = a_text.substr(open + 1, a_text.find('}', open) - open - 1);
        const size_t star = inner.find('*');
        const std::string name = inner.substr(0, star);
        if (name != "hz" && name != "seconds")
            throw std::runtime_error("unknown placeholder {" + inner + "}");
        const double factor = star == inner.npos ? 1 : std::stod(inner.substr(star + 1));
        a_text.replace(open, inner.size() + 2, fmt::format("{:.4f}", (name == "hz" ? a_hertz : a_seconds) * factor));
    }
    return a_text;
}

class SoundBaker {
public:
    // A tempo of 120 makes a beat 0.5 s. Without a tempo a beat is one second, so the recipe's
    // beats can be read as seconds.
    explicit SoundBaker(const Value& a_recipe) : m_recipe(a_recipe), m_beat(60 / Number(a_recipe, "tempo", 60)) {}

    std::string Bake()
    {
        for (const Value& layer : m_recipe.At("layers").AsArray()) {
            RejectUnknownKeys(layer, {"synth", "length", "at", "gain", "attack", "release", "effects", "notes", "step",
                                      "ring", "transpose", "repeat", "every"});
            try {
                AddLayer(layer);
            } catch (const DataError&) {
                // A DataError passes unchanged. Other faults, as from ParseNotes, ToFrames or sox,
                // know nothing of the recipe and are reported again at the layer.
                throw;
            } catch (const std::exception& error) {
                layer.Fail(error.what());
            }
        }
        // The length is fitted after the effects, since they append a tail, and the peak is set
        // last, since folding a loop adds samples together and can raise it.
        ApplyEffects();
        FitLength();
        Normalize(m_mix, Number(m_recipe, "peak", -3));
        return m_sox.EncodeOgg(m_mix);
    }

private:
    void AddLayer(const Value& a_layer)
    {
        const bool hasNotes = a_layer.Has("notes");
        // A layer without notes is a single "x" one step long, with the layer's length as the
        // step.
        const Phrase phrase = ParseNotes(hasNotes ? a_layer["notes"].AsString() : "x");
        const double step = hasNotes ? Number(a_layer, "step", 1) : a_layer.At("length").AsReal();
        // By default each repeat starts where the phrase ends: 4 steps of 0.5 put the turns 2
        // beats apart.
        const double every = Number(a_layer, "every", phrase.length * step);
        // Counted in semitones, so 12 doubles the frequency.
        const double pitch = std::exp2(Number(a_layer, "transpose", 0) / 12);
        const float gain = FromDecibels(Number(a_layer, "gain", 0));

        // The transposition is the same throughout a layer, so the written frequency is enough of
        // a key.
        std::map<std::pair<double, double>, Samples> made; // by frequency and length
        for (int turn = 0; turn < Number(a_layer, "repeat", 1); ++turn) {
            for (const Note& note : phrase.notes) {
                // A layer's length replaces that of every note. "ring" lets a note sound on over
                // the next without delaying it.
                const double beats = Number(a_layer, "length", note.length * step) + Number(a_layer, "ring", 0);
                Samples& samples = made[{note.hertz, beats}];
                if (samples.empty())
                    samples = MakeNote(a_layer, note.hertz * pitch, beats * m_beat);
                // With "at" 1, "every" 2 and a step of 0.5, the note at step 3 of the second turn
                // starts at 1 + 2 + 1.5 = 4.5 beats.
                const double start = Number(a_layer, "at", 0) + turn * every + note.start * step;
                MixInto(m_mix, ToFrames(start * m_beat), samples, gain);
            }
        }
    }

    Samples MakeNote(const Value& a_layer, double a_hertz, double a_seconds) const
    {
        const std::string effects = a_layer.Has("effects") ? a_layer["effects"].AsString() : "";
        // The "s" makes sox count the length in samples. It is at least 1, since sox takes 0 for
        // the length of the input, and the null input has no end.
        const std::string chain = fmt::format("synth {}s {} gain {} {}", std::max<size_t>(ToFrames(a_seconds), 1),
                                              a_layer.At("synth").AsString(), kHeadroom, effects);
        Samples samples = m_sox.Generate(FillIn(chain, a_hertz, a_seconds));
        // Even a note that asks for no fade gets one too short to hear, or its ends would click.
        Fade(samples, Number(a_layer, "attack", 0.002), Number(a_layer, "release", 0.01));
        return samples;
    }

    void ApplyEffects()
    {
        const Value* effects = m_recipe.Find("effects");
        if (!effects)
            return;
        // Summed layers may lie beyond full scale, so the mix is brought down before sox gets it.
        Normalize(m_mix, kHeadroom);
        m_mix.resize(m_mix.size() + ToFrames(kTailSeconds));
        m_mix = m_sox.Process(m_mix, effects->AsString());
        // Makes kInaudible relative to the loudest sample, which also stops the loop below before
        // the buffer runs empty.
        Normalize(m_mix, 0);
        while (std::abs(m_mix.back()) < kInaudible)
            m_mix.pop_back();
    }

    void FitLength()
    {
        if (!m_recipe.Has("length"))
            return;
        // At least one frame, or the loop below would never advance.
        const size_t frames = std::max<size_t>(ToFrames(m_recipe["length"].AsReal() * m_beat), 1);
        if (m_recipe["loop"] != Value(true)) {
            // Cuts the sound or pads it with silence. The short fade keeps a cut from clicking.
            m_mix.resize(frames);
            Fade(m_mix, 0, 0.01);
            return;
        }
        // What runs past the end is folded back onto the start, so that tails carry over the seam:
        // of 5.5 s in a loop of 4 s, the last 1.5 s are added to the first 1.5 s.
        const Samples whole = std::exchange(m_mix, Samples(frames));
        for (size_t at = 0; at < whole.size(); at += frames)
            MixInto(m_mix, 0, std::span(whole).subspan(at, std::min(frames, whole.size() - at)), 1);
    }

    const Value& m_recipe;
    double m_beat; // seconds
    Sox m_sox;
    Samples m_mix;
};

} // namespace

std::string BakeSound(const Value& a_recipe)
{
    RejectUnknownKeys(a_recipe, {"tempo", "length", "loop", "effects", "peak", "layers"});
    return SoundBaker(a_recipe).Bake();
}

} // namespace cb::pack
