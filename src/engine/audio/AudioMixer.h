// A tree of groups whose volumes add up, in decibels, and snapshots that turn groups down for a while:
//
//     AudioMixer:
//       groups:
//         - { name: Master, parameter: GeneralVol }
//         - { name: Music, parameter: MusicVol, parent: Master }
//       snapshots: { unpaused: {}, paused: { Music: -12 } }
//
// A snapshot's levels come on top of the volumes, which it never changes.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace cb {

class AudioMixer : public Component {
public:
    // At this level and below, a group is silent.
    static constexpr float kSilence = -80;

    struct Group {
        static void Describe(Type<Group>& a_type);

        std::string name;
        std::string parent; // Listed before it.
        std::string parameter;
        float volume = 0;
        float snapshotLevel = 0;
    };

    static void Describe(Type<AudioMixer>& a_type);
    void CheckContent() const override;

    const Group* FindGroup(std::string_view a_name) const;

    // These two return whether the mixer has the name.
    bool SetVolume(std::string_view a_parameter, float a_decibels);
    bool TransitionTo(const std::string& a_snapshot, float a_realSeconds);

    // The factor on what plays through a group.
    float Gain(std::string_view a_group) const;

    std::vector<Group> groups;
    std::map<std::string, std::map<std::string, float>> snapshots;
};

} // namespace cb
