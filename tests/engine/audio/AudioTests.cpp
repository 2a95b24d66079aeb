/*
 * Plays square waves through the device's loopback output and judges volumes, voices, decoding and
 * looping by the loudness of the rendered mix. The fixture spawns one source routed to a mixer
 * group. A test that listens opens the device first, then uses Loudness, which steps the stage and
 * renders 0.2 seconds, so every reading also moves playback on. The last test opens no device and
 * follows the source by stepping alone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

// Seconds of a square wave, as a Sun audio file: the simplest header that the decoder knows.
std::shared_ptr<AudioClip> Tone(int a_seconds = 1)
{
    using namespace std::string_literals;
    const int samples = 8000 * a_seconds;
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    std::string bytes = ".snd\0\0\0\x18"s;
    // Highest byte first: 8000 samples give 00 00 1f 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(samples >> shift & 0xff);
    bytes += "\0\0\0\x02\0\0\x1f\x40\0\0\0\x01"s;
    // A period is 40 samples, 200 Hz at 8000 a second. Half of it is +32 and half -32 as signed
    // bytes, so the wave is centred on zero.
    for (int sample = 0; sample < samples; ++sample)
        bytes += sample % 40 < 20 ? '\x20' : '\xe0';
    return std::make_shared<AudioClip>(bytes);
}

struct Audio : StageTest {
    Audio()
    {
        // The types are registered before the JSON that names them is spawned.
        RegisterAudioTypes(types);
        source = Spawn(R"({"AudioSource": {"mixer": "$.", "group": "Music", "loop": true}, "AudioMixer": {
            "groups": [{"name": "Master", "parameter": "All"}, {"name": "Music", "parent": "Master"}],
            "snapshots": {"open": {}, "muffled": {"Music": -20}}}})")
                     .Get<AudioSource>();
        source->clip = Tone();
    }

    // After the device's own short fades have passed.
    float Loudness()
    {
        Step();
        AudioDevice::Current().Render(0.1);
        const std::vector<float> mix = AudioDevice::Current().Render(0.1);
        // Root mean square of the second render. An empty mix would give NaN, which fails every
        // comparison made with it.
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) / mix.size());
    }

    Ref<AudioSource> source;
};

TEST_F(Audio, VolumesAndSnapshotsAddUpAndLeaveEachOtherAlone)
{
    ASSERT_TRUE(AudioDevice::Current().Open(EAudioOutput::Loopback));
    source->Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.05f);

    // Music has no parameter of its own; "All" belongs to Master, its parent.
    source->mixer->SetVolume("All", -6.02f);
    source->mixer->TransitionTo("muffled", 0.2f);
    Step();
    // Decibels add, so factors multiply: -6.02 dB is 0.5 and -20 dB is 0.1, together 0.05. Back at
    // "open" the 0.5 is left.
    EXPECT_NEAR(Loudness() / full, 0.05f, 0.005f);
    source->mixer->TransitionTo("open", 0);
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);

    source->Pause();
    EXPECT_LT(Loudness(), 1e-4f);
    source->Resume();
    EXPECT_GT(Loudness(), 0.02f);
    source->mixer->SetVolume("All", AudioMixer::kSilence);
    EXPECT_LT(Loudness(), 1e-4f);
}

TEST_F(Audio, OnlyAShortSoundThatIsStillHeldKeepsItsSamplesOnceUnheard)
{
    AudioDevice& device = AudioDevice::Current();
    ASSERT_TRUE(device.Open(EAudioOutput::Loopback));
    std::shared_ptr<AudioClip> shortClip = Tone(1);
    const std::shared_ptr<AudioClip> longClip = Tone(5);
    // The clip is taken by reference so that the call adds no owner to the count. A failed ASSERT
    // leaves just this lambda, not the test.
    const auto play = [&](const std::shared_ptr<AudioClip>& a_clip) {
        const AudioDevice::VoiceId voice = device.Start(a_clip, false, {});
        ASSERT_NE(voice, 0u);
        Step();
        EXPECT_GT(a_clip.use_count(), 1);
        device.Release(voice);
    };

    play(shortClip);
    play(longClip);
    EXPECT_EQ(longClip.use_count(), 1);
    EXPECT_GT(shortClip.use_count(), 1);

    // A weak pointer adds no owner, so it shows when the device has dropped its share too.
    const std::weak_ptr<AudioClip> dropped = shortClip;
    shortClip.reset();
    play(longClip);
    EXPECT_TRUE(dropped.expired());
}

// The library is asked for no more sources than the device's voices, and must still give every one of them.
TEST_F(Audio, EveryVoiceSoundsAtOnceAndOneMoreIsRefused)
{
    AudioDevice& device = AudioDevice::Current();
    ASSERT_TRUE(device.Open(EAudioOutput::Loopback));
    source->Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.05f);
    // The source must give up its voice, or the loop below could not start kVoiceCount more.
    source->Stop();

    // Started in one frame, the copies are in step, and add up to one at full gain.
    std::vector<AudioDevice::VoiceId> voices;
    for (int voice = 0; voice < AudioDevice::kVoiceCount; ++voice)
        voices.push_back(device.Start(source->clip, true, {.gain = 1.0f / AudioDevice::kVoiceCount}));
    EXPECT_EQ(std::ranges::count(voices, 0u), 0);
    EXPECT_EQ(device.Start(source->clip, true, {}), 0u);
    EXPECT_NEAR(Loudness() / full, 1, 0.05f);

    device.Release(voices.back());
    EXPECT_NE(device.Start(source->clip, true, {}), 0u);
}

// A long sound is decoded as it plays, a quarter of a second at a time.
TEST_F(Audio, ALongSoundPlaysToItsEndAndLoopsFromItsStart)
{
    ASSERT_TRUE(AudioDevice::Current().Open(EAudioOutput::Loopback));
    const auto playFor = [this](double a_seconds) {
        for (double played = 0; played < a_seconds; played += 0.1) {
            Step();
            AudioDevice::Current().Render(0.1);
        }
    };
    source->Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.05f);
    source->Stop();

    source->loop = false;
    source->PlayOneShot(Tone(5));
    // Loudness renders 0.2 seconds itself, so the first reading ends at about 4.5 of the 5 seconds
    // and the second begins beyond the end.
    playFor(4.3);
    EXPECT_NEAR(Loudness(), full, 0.01f);
    playFor(1);
    EXPECT_LT(Loudness(), 1e-4f);

    source->loop = true;
    source->clip = Tone(5);
    source->Play();
    // Past the 5 seconds of the clip, so the reading comes from its second round.
    playFor(6);
    EXPECT_NEAR(Loudness(), full, 0.01f);
}

TEST_F(Audio, WithoutADeviceSoundsStillLastTheirTime)
{
    // At double pitch the one-second tone lasts 0.5 seconds: still playing after 0.4, over after
    // 0.6. The undecodable clip must not keep the source playing.
    source->pitch = 2;
    source->PlayOneShot(Tone());
    source->PlayOneShot(std::make_shared<AudioClip>("not a sound"));
    Step(0.1, 4);
    EXPECT_TRUE(source->IsPlaying());
    Step(0.1, 2);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace cb
