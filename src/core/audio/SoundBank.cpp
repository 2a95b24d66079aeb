/*
 * Flattens the sounds of all banks into one map by name, which GetSound searches; until Cache has
 * run, each lookup gives null.
 */
#include "core/audio/SoundBank.h"

#include "engine/scene/Type.h"

namespace cb {

void SoundBank::Bank::Describe(Type<Bank>& a_type)
{
    a_type.Field("name", &Bank::name);
    a_type.Field("sounds", &Bank::sounds);
}

void SoundBank::Describe(Type<SoundBank>& a_type)
{
    a_type.Field("banks", &SoundBank::banks);
}

void SoundBank::Cache()
{
    // Nothing is cleared first, so names cached by an earlier call remain.
    for (const Bank& bank : banks) {
        for (const AudioPref& sound : bank.sounds)
            m_cachedSounds[sound.name] = sound;
    }
}

const AudioPref* SoundBank::GetSound(std::string_view a_name) const
{
    const auto found = m_cachedSounds.find(a_name);
    return found == m_cachedSounds.end() ? nullptr : &found->second;
}

} // namespace cb
