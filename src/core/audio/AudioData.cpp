/*
 * Registers the fields that content may set for a sound, and works out the pitch of a single play.
 */
#include "core/audio/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace cb {

void AudioPref::Describe(Type<AudioPref>& a_type)
{
    a_type.Field("name", &AudioPref::name);
    // The clip is the one field without a usable default, hence Required.
    a_type.Required("clip", &AudioPref::clip);
    a_type.Field("relativeVolume", &AudioPref::relativeVolume);
    a_type.Field("loop", &AudioPref::loop);
    a_type.Field("useFade", &AudioPref::useFade);
    a_type.Field("fadeInDuration", &AudioPref::fadeInDuration);
    a_type.Field("fadeOutDuration", &AudioPref::fadeOutDuration);
    a_type.Field("useRandomPitch", &AudioPref::useRandomPitch);
    a_type.Field("pitch", &AudioPref::pitch);
    a_type.Field("pitchMin", &AudioPref::pitchMin);
    a_type.Field("pitchMax", &AudioPref::pitchMax);
}

float AudioPref::GetPitch() const
{
    // A random pitch is drawn anew on each call, so one play should ask once and keep the result.
    // The fixed pitch is then ignored.
    return useRandomPitch ? Random::Range(pitchMin, pitchMax) : pitch;
}

void AudioData::Describe(Type<AudioData>& a_type)
{
    a_type.Field("pref", &AudioData::pref);
    a_type.Field("audioType", &AudioData::audioType);
}

} // namespace cb
