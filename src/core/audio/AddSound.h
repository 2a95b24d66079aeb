// The sounds that an object's animation events play.
#pragma once

#include "core/audio/AudioData.h"

#include <vector>

namespace cb {

struct AdditionalSoundInfo {
    static void Describe(Type<AdditionalSoundInfo>& a_type);

    // Rolls the chance and picks one of the sounds; null when there is nothing to play this time.
    const AudioData* Draw() const;

    uint32_t procChance = 100; // percent
    std::vector<std::shared_ptr<AudioData>> soundDatas;
    bool alreadyPlayed = false;
};

class AddSound : public Component {
public:
    static void Describe(Type<AddSound>& a_type);

    // A bad index plays nothing.
    void PlaySound(int a_index);
    void ResetSoundTrace();

    std::vector<AdditionalSoundInfo> soundInfo;
};

} // namespace cb
