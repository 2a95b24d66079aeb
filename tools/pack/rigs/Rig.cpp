/*
 * Samples keyed motions into one affine transform for each part and frame. BakeRig goes through
 * the states, loads the motion that the rig gives for each and has BakeClip make a Pose for every
 * frame. A Pose composes a part's transform along its chain of parents up to the root. BakeFrame
 * and AddBlow question the same poses, so the muzzle's positions match the baked frames one for
 * one.
 */
#include "tools/pack/rigs/Rig.h"

#include "engine/scene/FieldValues.h"
#include "tools/pack/Yaml.h"

namespace cb::pack {
namespace {

// Rig pivots and motion shifts are both divided by this, so 32 in either file becomes 0.5.
constexpr float kUnitsPerCell = 64;
constexpr float kFramesPerSecond = 30;
// Ends every chain of parents. It needs no entry among the parts, and a track of this name moves
// the whole figure.
constexpr std::string_view kRoot = "Root";

// Pairs a state with the key under the rig's "motions" that it plays. States may share a motion,
// which is then baked once for each.
struct State {
    const char* name;
    const char* motion;
    bool loops;
};

// The server announces an arrival as Generic01, since the protocol has no id for Pop.
constexpr State kStates[] = {{"Idle", "idle", true},
                             {"Walk", "walk", true},
                             {"Attack", "attack", false},
                             {"Pop", "pop", false},
                             {"Generic01", "pop", false}};

Vec2 ReadPoint(const Value& a_source)
{
    return Vec2(ReadVector(a_source, 2)) / kUnitsPerCell;
}

Affine Shift(Vec2 a_by)
{
    return {.origin = a_by};
}

// Rounded, to keep the bundle small.
Value Number(float a_number)
{
    return std::round(a_number * 1e3) / 1e3;
}

// Keys are spread evenly over the motion, both ends included.
float Sample(const Value& a_keys, float a_fraction, float a_atRest)
{
    const Value::Items& keys = a_keys.AsArray();
    if (keys.empty())
        return a_atRest;
    // With 5 keys and a fraction of 0.3, place is 1.2: the result lies a fifth of the way from
    // keys[1] to keys[2].
    const float place = a_fraction * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    // Stays on the last key when there is just one, or when the fraction is 1.
    const size_t after = std::min(before + 1, keys.size() - 1);
    return Lerp(keys[before].AsFloat(), keys[after].AsFloat(), place - static_cast<float>(before));
}

// A rig at one moment of a motion.
class Pose {
public:
    Pose(const Value& a_rig, const Value& a_motion, float a_fraction)
        : m_parts(a_rig.At("parts").AsArray()), m_tracks(a_motion.At("tracks")), m_fraction(a_fraction)
    {}

    // Where the motion takes a point that is fixed to the part, and given in the figure's space at rest.
    Affine Carry(const Value& a_partName, const Value& a_point) const
    {
        // The point goes in through the shift on the right, so the result's origin is where the
        // point lands and its axes show how the part is turned and scaled.
        return Displacement(a_partName, 0) * Shift(ReadPoint(a_point));
    }

private:
    Affine Displacement(const Value& a_name, size_t a_depth) const
    {
        if (a_name.AsString() == kRoot)
            return OwnMotion(kRoot);
        const auto part = std::ranges::find(m_parts, a_name, [](const Value& a_part) { return a_part.At("name"); });
        if (part == m_parts.end())
            a_name.Fail("the rig has no part \"" + a_name.AsString() + "\"");
        // A chain without a loop passes each part at most once before the root, so a greater depth
        // proves a circle, which would otherwise recurse without end.
        if (a_depth > m_parts.size())
            a_name.Fail("the part is its own ancestor");

        // Read from right to left: the pivot is brought to the origin, the part moves about it,
        // the pivot is put back, and the parent's displacement carries the result. With a pivot at
        // y = 1 and scaleY 2, a point at y = 1.5 goes to 0.5, then 1, then 2.
        const Vec2 pivot = ReadPoint(part->At("pivot"));
        return Displacement(part->At("parent"), a_depth + 1) * Shift(pivot) * OwnMotion(a_name.AsString()) *
               Shift(-pivot);
    }

    Affine OwnMotion(std::string_view a_name) const
    {
        const Value& track = m_tracks[a_name];
        // The resting values make up the identity, so a channel without keys adds no motion.
        const auto at = [&](const char* a_key, float a_atRest) { return Sample(track[a_key], m_fraction, a_atRest); };
        return Affine::From(Vec2(at("x", 0), at("y", 0)) / kUnitsPerCell, at("angle", 0),
                            {at("scaleX", 1), at("scaleY", 1)});
    }

    // References into the rig and the motion, both of which must outlive the pose.
    const Value::Items& m_parts;
    const Value& m_tracks;
    float m_fraction;
};

Value BakeFrame(const Value& a_rig, const Pose& a_pose)
{
    Value numbers;
    for (const Value& part : a_rig.At("parts").AsArray()) {
        const Affine place = a_pose.Carry(part.At("name"), part.At("pivot"));
        // Six numbers a part, in a flat list that follows the rig's order of parts, as does the
        // list that BakeRig writes.
        for (const float number : {place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y})
            numbers.Append(Number(number));
    }
    return numbers;
}

// The muzzle is an anchor, at which the blow's effect is born.
void AddBlow(Value& a_clip, const Value& a_rig, const std::vector<Pose>& a_poses, float a_seconds)
{
    const Value& blow = a_rig["blow"];
    RejectUnknownKeys(blow, {"effect", "sound"});
    Value& events = a_clip.Set("events", Value::MakeArray());
    for (const auto& [key, action] : {std::pair{"effect", "PlayFX"}, {"sound", "PlaySound"}}) {
        // Both events fall on the moment of the hit.
        if (blow.Has(key))
            events.Append(Value::MakeObject({{"functionName", action}, {"callAt", Number(a_seconds)}}));
    }

    if (blow.Has("sound"))
        a_clip.Set("additionalSoundInfo", Value::MakeArray({blow["sound"]}));
    if (blow.Has("effect")) {
        Value positions, rotations;
        // Covers every frame of the clip, not just the one of the hit.
        for (const Pose& pose : a_poses) {
            const Affine place = pose.Carry(a_rig.At("muzzle").At("part"), a_rig["muzzle"].At("at"));
            positions.Append(Value::MakeArray({Number(place.origin.x), Number(place.origin.y)}));
            rotations.Append(Number(AngleOf(place.x)));
        }
        Value effect = blow["effect"];
        effect.Set("positions", std::move(positions));
        effect.Set("rotations", std::move(rotations));
        a_clip.Set("additionalFXInfos", Value::MakeArray({std::move(effect)}));
    }
}

Value BakeClip(const Value& a_rig, const Value& a_motion)
{
    RejectUnknownKeys(a_motion, {"length", "hit", "tracks"});
    for (const auto& [part, track] : a_motion.At("tracks").AsObject())
        RejectUnknownKeys(track, {"x", "y", "angle", "scaleX", "scaleY"});

    const float length = a_motion.At("length").AsFloat();
    // A length of 0.5 gives 15 frames, at fractions 0 to 14/15, so the motion's very end is not
    // sampled. A length that rounds to 0 frames skips the loop, and with it the division by
    // frameCount.
    const float frameCount = std::round(length * kFramesPerSecond);
    std::vector<Pose> poses;
    Value frames = Value::MakeArray();
    for (int frame = 0; static_cast<float>(frame) < frameCount; ++frame)
        frames.Append(BakeFrame(a_rig, poses.emplace_back(a_rig, a_motion, static_cast<float>(frame) / frameCount)));

    Value clip = Value::MakeObject({{"clipLength", a_motion["length"]}, {"poses", std::move(frames)}});
    // "hit" is a fraction of the length: 0.4 in a motion of 0.5 s falls at 0.2 s.
    if (a_motion.Has("hit"))
        AddBlow(clip, a_rig, poses, a_motion["hit"].AsFloat() * length);
    return clip;
}

} // namespace

Value BakeRig(const std::filesystem::path& a_file)
{
    const Value rig = LoadYaml(a_file);
    RejectUnknownKeys(rig, {"parts", "muzzle", "motions", "blow"});
    RejectUnknownKeys(rig.At("motions"), {"idle", "walk", "attack", "pop"});

    Value parts;
    // Works on copies. The baked frames already account for these three keys, but BakeClip still
    // reads them from the rig below.
    for (Value part : rig.At("parts").AsArray()) {
        for (const char* key : {"name", "parent", "pivot"})
            part.Remove(key);
        parts.Append(std::move(part));
    }

    Value states;
    for (const State& state : kStates) {
        // A state whose motion the rig leaves out is absent from the controller.
        const Value* motion = rig["motions"].Find(state.motion);
        if (!motion)
            continue;
        // For "figures/rigs/Cat.rig" and a motion "hop" this is "figures/_motions/hop.motion".
        const auto source = a_file.parent_path().parent_path() / "_motions" / (motion->AsString() + ".motion");
        Value& data =
            states.Append(Value::MakeObject({{"state", state.name}, {"loop", state.loops}, {"exitState", "Idle"}}));
        data.Set("clips", Value::MakeArray()).Append(BakeClip(rig, LoadYaml(source)));
    }

    Value controller = Value::MakeObject({{"type", "MeshAnimatorController"}, {"parts", std::move(parts)}});
    controller.Set("meshAnimatorData", std::move(states));
    controller.SetLocation(rig.Location());
    return controller;
}

} // namespace cb::pack
