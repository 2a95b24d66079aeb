/*
 * Registers the listener, mixer and source components in one call on the type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace cb {

void RegisterAudioTypes(TypeRegistry& a_types)
{
    a_types.Add<AudioListener, AudioMixer, AudioSource>();
}

} // namespace cb
