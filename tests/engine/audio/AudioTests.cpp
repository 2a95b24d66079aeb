#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

// One second of a square wave, as a Sun audio file: the simplest header that the decoder knows.
std::shared_ptr<AudioClip> Tone()
{
    using namespace std::string_literals;
    std::string bytes = ".snd\0\0\0\x18\0\0\x1f\x40\0\0\0\x02\0\0\x1f\x40\0\0\0\x01"s;
    for (int sample = 0; sample < 8000; ++sample)
        bytes += sample % 40 < 20 ? '\x20' : '\xe0';
    return std::make_shared<AudioClip>(bytes);
}

struct Audio : StageTest {
    Audio()
    {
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

    source->mixer->SetVolume("All", -6.02f);
    source->mixer->TransitionTo("muffled", 0.2f);
    Step();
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

TEST_F(Audio, WithoutADeviceSoundsStillLastTheirTime)
{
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
