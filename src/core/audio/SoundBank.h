// The sounds that the game plays by name.
#pragma once

#include "core/audio/AudioData.h"

#include <map>
#include <vector>

namespace cb {

class SoundBank : public Asset {
public:
    struct Bank {
        static void Describe(Type<Bank>& a_type);

        std::string name;
        std::vector<AudioPref> sounds;
    };

    static void Describe(Type<SoundBank>& a_type);

    // Indexes the sounds by name. Of two with one name, the later wins.
    void Cache();
    const AudioPref* GetSound(std::string_view a_name) const;

    std::vector<Bank> banks;

private:
    std::map<std::string, AudioPref, std::less<>> m_cachedSounds;
};

} // namespace cb
