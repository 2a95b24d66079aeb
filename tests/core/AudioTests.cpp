/*
 * Plays sounds through the loopback output and measures the rendered samples, so volumes, fades
 * and dialog sounds are checked by what would be heard. Other tests read mixer gains and player
 * state directly, and the last one decodes the clips of the named bundles and goes through the
 * sound bank.
 */
#include "core/audio/AddSound.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioObject.h"
#include "core/audio/SoundBank.h"
#include "core/panels/UIManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

struct AudioTest : GameTest {
    void SetUp() override { Start(); }

    // Kept apart from SetUp so that a test can start the game a second time and see which settings
    // were kept.
    void Start()
    {
        StartOffline([](ManagerTable&) { ASSERT_TRUE(AudioDevice::Current().Open(EAudioOutput::Loopback)); });
        // The loading music fades away.
        Pass(1);
    }

    // The loudest sample of the next tenth of a second.
    float Listen()
    {
        Step();
        // This first tenth of a second is thrown away, which gives a change made just before time
        // to settle.
        AudioDevice::Current().Render(0.1);
        return std::ranges::max(AudioDevice::Current().Render(0.1));
    }

    static AudioManager& audio() { return *core().audioManager; }
};

TEST_F(AudioTest, AVolumeOfZeroIsSilentAndSurvivesARestart)
{
    constexpr float kAudible = 0.01f;
    constexpr float kSilent = 1e-6f;
    audio().PlayMusic("MainMenu");
    ASSERT_TRUE(StepUntil([&] { return Listen() > kAudible; }));
    audio().SaveVolume(0, EAudioType::music);
    EXPECT_LT(Listen(), kSilent);

    audio().SaveVolume(0.5f, EAudioType::ui);
    Start();
    EXPECT_EQ(audio().GetTypeVolume(EAudioType::music), 0);
    // The 0.5 saved for ui is expected back as 1 after the restart, unlike the zero saved for
    // music.
    EXPECT_EQ(audio().GetTypeVolume(EAudioType::ui), 1);
    audio().PlayMusic("MainMenu");
    Pass(2);
    EXPECT_LT(Listen(), kSilent);
    // The music is not started again here: it has been playing silently and must be heard once its
    // volume returns.
    audio().SaveVolume(1, EAudioType::music);
    EXPECT_TRUE(StepUntil([&] { return Listen() > kAudible; }));
}

TEST_F(AudioTest, MutingATypeLeavesItsVolumeAlone)
{
    audio().SaveVolume(0.5f, EAudioType::ambiant);
    audio().PlayOrNotAudioType(EAudioType::ambiant, false);
    EXPECT_EQ(audio().mixer->Gain("Ambiant"), 0);
    audio().PlayOrNotAudioType(EAudioType::ambiant, true);
    EXPECT_NEAR(audio().mixer->Gain("Ambiant"), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ALoopStartedAfterAFadeOutGetsItsVolumeBack)
{
    AudioPref loop = audio().PlayMusic("MainMenu")->data;
    loop.useFade = false;
    // After 0.1 seconds the fade-out is still under way, and after 2 it is over. The new loop must
    // reach its full volume in both cases.
    for (const double wait : {0.1, 2.0}) {
        audio().Stop(EAudioType::music, true);
        Pass(wait);
        const AudioObject* player = audio().Play(loop, EAudioType::music);
        // Leaves time for a leftover fade to pull the new player's volume down, which the exact
        // comparison would then catch.
        Pass(2);
        EXPECT_EQ(player->audioSrc->volume, loop.relativeVolume);
    }
    EXPECT_EQ(audio().PlayMusic(""), nullptr);
    EXPECT_EQ(audio().PlayMusic("NoSuchTune"), nullptr);
}

TEST_F(AudioTest, AnAnimationsSoundsFollowTheirChance)
{
    AddSound& sounds = *Build(R"({"name": "Gong", "AddSound": {"soundInfo": [
        {"procChance": 0, "soundDatas": ["Lobby"]}, {"procChance": 100, "soundDatas": ["Lobby"]}, {}]}})")
                            .Get<AddSound>();
    // The list holds entries 0 to 2, so -1 and 3 lie just outside it and must be ignored. Entry 2
    // is valid but has no sounds to choose from.
    for (int index = -1; index <= 3; ++index)
        sounds.PlaySound(index);
    EXPECT_FALSE(sounds.soundInfo[0].alreadyPlayed || sounds.soundInfo[2].alreadyPlayed);
    EXPECT_TRUE(sounds.soundInfo[1].alreadyPlayed);
}

TEST_F(AudioTest, ADialogIsHeardAsItComesInButNotWhenItIsCalledBackOnItsWayOut)
{
    constexpr float kAudible = 0.01f;
    UIManager& ui = *core().uiManager;
    ui.LoadPanel("FeedbackPanel");
    Pass(1);
    // Loading a panel without displaying it must make no sound.
    EXPECT_LT(Listen(), kAudible);
    ui.DisplayPanel("FeedbackPanel");
    EXPECT_GT(Listen(), kAudible);
    Pass(1);
    ui.HidePanel("FeedbackPanel");
    // Short enough for the dialog to be still on its way out when it is called back.
    Pass(0.1);
    ui.DisplayPanel("FeedbackPanel");
    EXPECT_LT(Listen(), kAudible);
}

TEST_F(AudioTest, EverySoundIsAudibleAndUnclippedAndEveryNameOfTheBankHasOne)
{
    constexpr int kFaintest = 32768 / 10; // -20 dB
    // The limits are 3276 and 29491 on the 16-bit scale, whose largest magnitude is 32768.
    constexpr int kLoudest = 32768 * 9 / 10;
    int clips = 0;
    for (const char* name : {"builtin", "sounds", "musics"}) {
        Bundle* bundle = Assets().FindBundle(name);
        ASSERT_NE(bundle, nullptr) << name;
        for (const std::shared_ptr<AudioClip>& clip : bundle->LoadAll<AudioClip>()) {
            const AudioClip::Samples samples = clip->Decode();
            ASSERT_FALSE(samples.values.empty()) << clip->Name();
            int peak = 0;
            for (const int16_t value : samples.values)
                peak = std::max(peak, std::abs(static_cast<int>(value)));
            EXPECT_GT(peak, kFaintest) << clip->Name() << " is too faint";
            EXPECT_LT(peak, kLoudest) << clip->Name() << " clips";
            ++clips;
        }
    }
    // Guards against bundles that open but hold next to nothing, for which the loop above would
    // pass without checking much.
    EXPECT_GT(clips, 60);

    for (const SoundBank::Bank& bank : core().soundBank->banks) {
        for (const AudioPref& sound : bank.sounds)
            EXPECT_TRUE(sound.clip && sound.clip->Seconds() > 0) << sound.name << " has no clip";
    }
}

} // namespace

} // namespace cb
