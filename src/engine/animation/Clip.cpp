/*
 * Reads clips from content and ties them to nodes. ReadTracks and ReadEvents turn the source into
 * curves and calls, and OnLoaded then settles the length, relying on the events being sorted. A
 * track holds only a path and a type until Bind looks up the real object below a player.
 * CheckAgainst does the same lookups ahead of time, so that a wrong name is reported before the
 * clip plays.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Type.h"

#include <fmt/format.h>

namespace cb {
namespace {

void ReadTrackTarget(Clip::Track& a_track, std::string_view a_target, const TypeRegistry& a_types)
{
    // A capital first letter marks a component: "Image.color.a" gives Image and leaves "color.a",
    // while "rotation" is a field of the node.
    if (!a_target.empty() && a_target.front() >= 'A' && a_target.front() <= 'Z') {
        const std::string_view component = a_target.substr(0, a_target.find('.'));
        a_track.component = a_types.Find(component);
        if (!a_track.component)
            throw DataError(fmt::format("unknown component \"{}\"", component));
        // The min covers a component named without a dot, which leaves an empty field name for
        // Parse.
        a_target.remove_prefix(std::min(component.size() + 1, a_target.size()));
    }
    a_track.path = FieldPath::Parse(a_target, a_track.component ? *a_track.component : TypeOf<Node>());
}

void ReadTrackKeys(Clip::Track& a_track, const Value& a_keys, ReadContext& a_context)
{
    // A track on one channel has plain numbers as keys, whatever the type of the whole field.
    const ValueCodec& codec = a_track.path.channel ? kCodec<float> : *a_track.path.field->codec;
    for (const auto& [time, source] : a_keys.AsObject()) {
        Curve::Key key = Curve::ParseKey(time, source);
        std::shared_ptr<void> value = codec.Box();
        codec.read(value.get(), source, a_context);
        if (codec.channels > 0) {
            key.value = codec.getChannels(value.get());
        } else {
            // The curve carries the index into steps. With the Step ease it stays a whole number:
            // between the keys of values 1 and 2 it gives 1, and changes to 2 at the second key's
            // time.
            key.value = Vec4(static_cast<float>(a_track.steps.size()));
            key.ease = EEase::Step;
            a_track.steps.push_back(std::move(value));
        }
        a_track.curve.AddKey(key);
    }
    if (a_track.curve.Keys().empty())
        a_keys.Fail("a track needs a key");
}

void ReadTracks(Clip& a_clip, const Value& a_source, ReadContext& a_context)
{
    for (const auto& [nodePath, targets] : a_source.AsObject()) {
        for (const Value::Member& target : targets.AsObject()) {
            Clip::Track& track = a_clip.tracks.emplace_back();
            track.nodePath = nodePath;
            RunLocated(target.second, [&] { ReadTrackTarget(track, target.first, a_context.types); });
            ReadTrackKeys(track, target.second, a_context);
        }
    }
}

void ReadEvents(Clip& a_clip, const Value& a_source, ReadContext&)
{
    for (const auto& [time, calls] : a_source.AsObject()) {
        // A single call is wrapped in a list, so both forms take the same path.
        for (const Value& call : calls.IsArray() ? calls.AsArray() : Value::Items{calls})
            a_clip.events.push_back({Curve::ParseKey(time, call).time, ActionCall::Parse(call.AsString())});
    }
    // Playback searches the events by time, and OnLoaded takes the last one as the latest. A
    // stable sort keeps calls at the same time in their written order.
    std::ranges::stable_sort(a_clip.events, {}, &Clip::Event::time);
}

} // namespace

std::pair<Object*, BoundField> Clip::Track::Bind(Node& a_player) const
{
    Node* node = a_player.Find(nodePath);
    if (!node)
        return {};
    if (!component)
        return {node, node->Reflect().Field(path.field->name)};
    // The first component that is of the type, or derived from it, is taken.
    for (const auto& candidate : node->Components()) {
        if (candidate->GetType().IsA(*component))
            return {candidate.get(), candidate->Reflect().Field(path.field->name)};
    }
    return {};
}

void Clip::Describe(Type<Clip>& a_type)
{
    a_type.Field("length", &Clip::length);
    a_type.Field("loop", &Clip::loop);
    a_type.Shorthand("tracks", &ReadTracks);
    a_type.Shorthand("events", &ReadEvents);
}

void Clip::OnLoaded()
{
    const float lastEvent = events.empty() ? 0 : events.back().time;
    // With a last event at 0.6 and a last key at 0.3, the length becomes 0.6.
    if (length <= 0) {
        length = lastEvent;
        for (const Track& track : tracks)
            length = std::max(length, track.curve.EndTime());
    }
    if (lastEvent > length)
        throw DataError("an event lies beyond the clip's length");
    // Playback wraps the time with a remainder by the length, which has no meaning for a length of
    // 0.
    if (loop && length < 0.01f)
        throw DataError("a looping clip needs a length");
}

void Clip::CheckAgainst(Node& a_player) const
{
    for (const Track& track : tracks) {
        if (!track.Bind(a_player).first) {
            throw DataError(fmt::format("the clip \"{}\" finds no {} at \"{}\"", Name(),
                                        track.component ? track.component->name : "node", track.nodePath));
        }
    }
    for (const Event& event : events) {
        if (!FindActionReceiver(a_player, event.call.name))
            throw DataError(fmt::format("the clip \"{}\" finds no action \"{}\"", Name(), event.call.name));
    }
}

Node* FindActionReceiver(Node& a_start, std::string_view a_action)
{
    // The climb ends at the first node that has the action, so nodes further up are not asked.
    for (Node* node = &a_start; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->GetType().FindAction(a_action))
                return node;
        }
    }
    return nullptr;
}

} // namespace cb
