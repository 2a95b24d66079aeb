/*
 * Turns a group's name into a gain factor by adding up decibels from the group to its root.
 * SetVolume changes a group's lasting `volume`, while TransitionTo starts tweens that move
 * `snapshotLevel`, and Gain adds the two. CheckContent enforces the order of parents that lets
 * Gain's walk end.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/Type.h"

namespace cb {

void AudioMixer::Group::Describe(Type<Group>& a_type)
{
    a_type.Required("name", &Group::name);
    a_type.Field("parent", &Group::parent);
    a_type.Field("parameter", &Group::parameter);
    a_type.Field("volume", &Group::volume);
}

void AudioMixer::Describe(Type<AudioMixer>& a_type)
{
    a_type.Field("groups", &AudioMixer::groups);
    a_type.Field("snapshots", &AudioMixer::snapshots);
}

void AudioMixer::CheckContent() const
{
    for (const Group& group : groups) {
        const Group* parent = FindGroup(group.parent);
        // Both pointers lie in one vector, so comparing them compares list positions. A group can
        // thus neither be its own parent nor close a loop.
        if (!group.parent.empty() && (!parent || parent >= &group))
            throw DataError("the parent of \"" + group.name + "\" must be listed before it");
    }
    for (const auto& snapshot : snapshots) {
        for (const auto& level : snapshot.second) {
            if (!FindGroup(level.first))
                throw DataError("unknown group \"" + level.first + "\"");
        }
    }
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view a_name) const
{
    const auto found = std::ranges::find(groups, a_name, &Group::name);
    return found == groups.end() ? nullptr : &*found;
}

bool AudioMixer::SetVolume(std::string_view a_parameter, float a_decibels)
{
    const auto found = std::ranges::find(groups, a_parameter, &Group::parameter);
    if (found != groups.end())
        found->volume = a_decibels;
    return found != groups.end();
}

bool AudioMixer::TransitionTo(const std::string& a_snapshot, float a_realSeconds)
{
    const auto found = snapshots.find(a_snapshot);
    if (found == snapshots.end())
        return false;

    KillTweens(*this);
    for (size_t index = 0; index < groups.size(); ++index) {
        const auto level = found->second.find(groups[index].name);
        // A group that the snapshot leaves out returns to 0: after { Music: -12 }, an empty
        // snapshot raises Music again.
        const float goal = level == found->second.end() ? 0 : level->second;
        // Holds an index, as a pointer would dangle if `groups` reallocated during the tween.
        const auto apply = [this, index](float a_level) { groups.at(index).snapshotLevel = a_level; };
        TweenValue(*this, groups[index].snapshotLevel, goal, a_realSeconds, apply)
            .Ease(EEase::Linear)
            .Timed(ETimeBase::Real);
    }
    if (a_realSeconds <= 0)
        CompleteTweens(*this);
    return true;
}

float AudioMixer::Gain(std::string_view a_group) const
{
    float decibels = 0;
    for (const Group* group = FindGroup(a_group); group; group = FindGroup(group->parent)) {
        // Without this, -80 dB would still give a factor of 0.0001.
        if (std::min(group->volume, group->snapshotLevel) <= kSilence + 0.01f)
            return 0;
        decibels += group->volume + group->snapshotLevel;
    }
    // Volume -6 and snapshot -12 under a parent at 0 make -18 dB, about 0.126. An unknown group
    // gives 1.
    return std::pow(10.0f, decibels / 20);
}

} // namespace cb
