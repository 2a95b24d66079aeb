/*
 * Remembers the listener enabled last and offers it only while it is still running.
 */
#include "engine/audio/AudioListener.h"

namespace cb {
namespace {

Ref<AudioListener> current;

} // namespace

const AudioListener* AudioListener::Current()
{
    return current && current->IsRunning() ? current.Get() : nullptr;
}

void AudioListener::OnEnable()
{
    current = this;
}

} // namespace cb
