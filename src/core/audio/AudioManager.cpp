/*
 * Routes each sound to the one player of its audio type and keeps the mixer in step with the
 * chosen volumes. Init comes first, because it fills the initial volumes that SaveVolume and
 * GetTypeVolume reckon with. PlayMusic and PlayFromSoundBank look a sound up and end in Play,
 * which makes a type's player on first use. Volume changes reach the mixer through ApplyVolume;
 * muting touches the mixer alone, so the channel still holds the value to restore.
 */
#include "core/audio/AudioManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/audio/AudioObject.h"
#include "core/audio/SoundBank.h"
#include "core/content/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

struct TypeNames {
    std::string_view group;
    std::string_view parameter;
    std::string_view preference;
};

TypeNames NamesOf(EAudioType a_type)
{
    // The rows must stay in the order of EAudioType, whose value is the index. An empty preference
    // means that the type's volume is not stored.
    constexpr std::array<TypeNames, 6> kNames{{
        {"Master", "GeneralVol", "AudioManagerVolumeGeneral"},
        {"Music", "MusicVol", "AudioManagerVolumeMusic"},
        {"Ambiant", "AmbiantVol", "AudioManagerVolumeAmbiant"},
        {"Sound", "SoundVol", "AudioManagerVolumeSound"},
        {"UI", "UIVol", ""},
        {"InGameFx", "GameFxVol", ""},
    }};
    const auto index = static_cast<size_t>(a_type);
    // A value outside the table gets three empty names.
    return index < kNames.size() ? kNames[index] : TypeNames{};
}

float StoredVolume(EAudioType a_type, float a_default)
{
    const std::string_view preference = NamesOf(a_type).preference;
    // Only a stored value is clamped to 0 to 1; a type without a preference gets the default as it
    // is.
    return preference.empty() ? a_default : Clamp01(Prefs().GetFloat(preference, a_default));
}

} // namespace

void AudioManager::VolumeSetting::Describe(Type<VolumeSetting>& a_type)
{
    a_type.Field("audioType", &VolumeSetting::audioType);
    a_type.Field("value", &VolumeSetting::value);
}

void AudioManager::Describe(Type<AudioManager>& a_type)
{
    a_type.Field("mixer", &AudioManager::mixer);
    a_type.Field("audioObjectTemplate", &AudioManager::audioObjectTemplate);
    a_type.Field("inGameFxTemplate", &AudioManager::inGameFxTemplate);
    a_type.Field("audioListener", &AudioManager::audioListener);
    a_type.Required("initialVolumes", &AudioManager::initialVolumes);
}

void AudioManager::Init()
{
    SnapshotTransitionTo("unpaused", 0);
    for (const auto& [type, value] : initialVolumes) {
        Channel& channel = ChannelOf(type);
        // The first entry for a type wins, and a repeated one is skipped.
        if (channel.initialVolume)
            continue;
        channel.initialVolume = value;
        // The stored value already includes the initial volume, so it is not multiplied again.
        // With nothing stored, the slider stands at 1.
        channel.volume = StoredVolume(type, value);
        ApplyVolume(type, channel.volume);
    }
    SetInitialAudioListenerParent();
}

AudioObject* AudioManager::Play(const AudioPref& a_audioPref, EAudioType a_type)
{
    Ref<AudioObject>& player = ChannelOf(a_type).player;
    if (!player) {
        player = &Instantiate(a_type == EAudioType::inGameFx ? *inGameFxTemplate : *audioObjectTemplate, &GetNode());
        // Mixer and group are set before the player is activated, so it is routed from its first
        // sound.
        player->audioSrc->mixer = mixer;
        player->audioSrc->group = GetAudioMixerGroup(a_type);
        player->SetActive(true);
    }
    player->Play(a_audioPref);
    return player;
}

AudioObject* AudioManager::PlayMusic(std::string_view a_audioDataName)
{
    if (a_audioDataName.empty())
        return nullptr;

    // A reference into the map: what is loaded below stays cached under the name. A failed load
    // leaves null there, so the next call tries again.
    std::shared_ptr<AudioData>& data = m_musicDatas[std::string(a_audioDataName)];
    const AssetLoader& loader = *Core::Instance().assetLoader;
    if (!data)
        data = loader.GetAssetFromBundle<AudioData>(a_audioDataName, "musics");
    if (!data)
        data = loader.GetAsset<AudioData>(a_audioDataName);
    if (data)
        return Play(data->pref, EAudioType::music);
    Logger::LogError(Format("Audio data music is null with name = {0}", a_audioDataName));
    return nullptr;
}

void AudioManager::PlayFromSoundBank(std::string_view a_name, EAudioType a_type)
{
    if (const AudioPref* sound = Require(Core::Instance().soundBank.get()).GetSound(a_name))
        Play(*sound, a_type);
    else
        Logger::LogError(Format("Play from sound bank, sound with name = {0} is null", a_name));
}

void AudioManager::Stop(EAudioType a_type, bool a_useFadeOut)
{
    if (AudioObject* player = ChannelOf(a_type).player)
        player->Stop(a_useFadeOut);
}

void AudioManager::SnapshotTransitionTo(std::string_view a_snapshotName, float a_duration)
{
    if (!mixer->TransitionTo(std::string(a_snapshotName), a_duration))
        Logger::LogError(Format("Mixer haven't {0} snapshot", a_snapshotName));
}

float AudioManager::GetTypeVolume(EAudioType a_type) const
{
    const Channel& channel = m_channels.at(static_cast<size_t>(a_type));
    // An unset initial volume compares as not greater than 0, so it gives 0 just as a zero one
    // does, without a division.
    return channel.initialVolume > 0.0f ? channel.volume / *channel.initialVolume : 0;
}

void AudioManager::SaveVolume(float a_volume, EAudioType a_type)
{
    Channel& channel = ChannelOf(a_type);
    if (!channel.initialVolume)
        return Logger::LogError(Format("Initial volume hasn't audio type : {0}", EnumName(a_type)));

    // With an initial volume of 0.8, a slider at 0.5 stores 0.4, and GetTypeVolume turns it back
    // into 0.4 / 0.8 = 0.5.
    channel.volume = *channel.initialVolume * a_volume;
    // A type without a preference keeps the change for this run only.
    if (const std::string_view preference = GetPlayerPrefName(a_type); !preference.empty())
        Prefs().SetFloat(preference, channel.volume);
    ApplyVolume(a_type, channel.volume);
}

void AudioManager::PlayOrNotAudioType(EAudioType a_type, bool a_isPlaying)
{
    Channel& channel = ChannelOf(a_type);
    // Muting must not stop the task here, because the pending mute itself arrives through this
    // call.
    if (a_isPlaying)
        channel.pendingMute.Stop();
    ApplyVolume(a_type, a_isPlaying ? channel.volume : 0);
}

void AudioManager::MuteLater(EAudioType a_type, double a_seconds)
{
    Channel& channel = ChannelOf(a_type);
    // A second call replaces the first, so the latest delay counts.
    channel.pendingMute.Stop();
    channel.pendingMute = CallLater(a_seconds, {*this, [this, a_type] { PlayOrNotAudioType(a_type, false); }});
}

void AudioManager::ApplyVolume(EAudioType a_type, float a_volume)
{
    mixer->SetVolume(GetMixerExposedParamVolume(a_type), GetMixerVolume(a_volume));
}

float AudioManager::GetMixerVolume(float a_volume)
{
    // Volume 1 gives 0 dB, 0.5 about -6 and 0.0001 the floor of -80; anything smaller is raised to
    // that floor. Zero and negative values skip the logarithm, which has no finite result for
    // them.
    return a_volume > 0 ? std::max(20 * std::log10(a_volume), AudioMixer::kSilence) : AudioMixer::kSilence;
}

std::string_view AudioManager::GetAudioMixerGroup(EAudioType a_type)
{
    return NamesOf(a_type).group;
}

std::string_view AudioManager::GetMixerExposedParamVolume(EAudioType a_type)
{
    return NamesOf(a_type).parameter;
}

std::string_view AudioManager::GetPlayerPrefName(EAudioType a_type)
{
    return NamesOf(a_type).preference;
}

float AudioManager::GetStoredVolume(EAudioType a_type)
{
    // Reads the preferences directly, so it does not depend on Init. A general volume of 0.5 and a
    // music volume of 0.4 give 0.2; a missing value counts as 1.
    return StoredVolume(EAudioType::master, 1) * StoredVolume(a_type, 1);
}

void AudioManager::SetAudioListenerParent(Node* a_parent)
{
    audioListener->SetParent(a_parent ? *a_parent : GetNode());
    // Cancels the parent's depth: under a parent at depth 5 the listener gets -5.
    audioListener->SetZ(a_parent ? -a_parent->WorldZ() : 0);
    if (!a_parent)
        audioListener->SetPosition(Vec2(0));
}

void PlayUiSound(std::string_view a_name)
{
    const Core& core = Core::Instance();
    // Interface sounds can be asked for before the manager exists or while the game quits; those
    // are dropped without an error.
    if (core.audioManager && core.appState != Core::EAppState::Quitting && !a_name.empty())
        core.audioManager->PlayFromSoundBank(a_name, EAudioType::ui);
}

} // namespace cb
