/*
 * Moves one clip along its time and writes its tracks into the bound fields. Start binds each
 * track once; Advance then fires the events on the way, handles the end or the wrap, and samples.
 * An event can call back into this object, so Start, Stop and Seek each raise m_interruptions, and
 * a step under way that sees a new count gives up without storing its own time.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/base/Log.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/Node.h"

namespace cb {

void ClipPlayback::Start(std::shared_ptr<const Clip> a_clip, Node& a_node)
{
    m_clip = std::move(a_clip);
    m_node = &a_node;
    m_playing = m_clip != nullptr;
    m_reachedEnd = !m_playing;
    Seek(0);

    m_bindings.clear();
    if (!m_clip)
        return;
    // A track without a target still gets an entry, because Sample uses one index for bindings and
    // tracks.
    for (const Clip::Track& track : m_clip->tracks) {
        const auto [target, field] = track.Bind(a_node);
        m_bindings.push_back({target ? target->Life() : Lifetime(), field});
    }
}

void ClipPlayback::Stop()
{
    m_playing = false;
    ++m_interruptions;
}

void ClipPlayback::Seek(float a_seconds)
{
    // Anything not above 0, NaN included, becomes 0.
    m_time = a_seconds > 0 ? std::min(a_seconds, Length()) : 0;
    m_nextEvent.reset();
    ++m_interruptions;
}

void ClipPlayback::Advance(float a_seconds)
{
    if (!m_playing || speed == 0 || !std::isfinite(speed))
        return;

    const bool forwards = speed > 0;
    const float length = Length();
    const float end = forwards ? length : 0;
    float time = m_time + a_seconds * speed;
    // The small margin lets a time that rounding left just short of the end count as the end.
    const bool overruns = forwards ? time >= length - 1e-5f : time <= 1e-5f;
    if (!FireEventsUpTo(overruns ? end : time, forwards))
        return;

    if (overruns) {
        m_reachedEnd = true;
        m_playing = m_clip->loop;
        // With length 1, a step forwards to 1.2 wraps to 0.2, and one backwards to -0.2 wraps to
        // 0.8. Whole extra laps are dropped, and their events do not fire.
        time = m_playing ? length - end + std::fmod(time - end, length) : end;
        if (m_playing) {
            // Goes to the opposite end first, so that the events between there and the wrapped
            // time fire too.
            Seek(length - end);
            if (!FireEventsUpTo(time, forwards))
                return;
        }
    }
    m_time = time;
    Sample();
}

// Returns whether the step can go on.
bool ClipPlayback::FireEventsUpTo(float a_time, bool a_forwards)
{
    // Keeps the clip, and the event in use, alive if an action starts another one.
    const std::shared_ptr<const Clip> clip = m_clip;
    const std::vector<Clip::Event>& events = clip->events;
    if (std::exchange(m_forwards, a_forwards) != a_forwards || !m_nextEvent) {
        // Forwards takes the first event at or after the time, backwards the last at or before it.
        // For events at 0.2, 0.5 and 0.5 and a time of 0.5, that is index 1 or index 2.
        const auto next = a_forwards ? std::ranges::lower_bound(events, m_time, {}, &Clip::Event::time)
                                     : std::ranges::upper_bound(events, m_time, {}, &Clip::Event::time);
        m_nextEvent = static_cast<int>(next - events.begin()) - (a_forwards ? 0 : 1);
    }

    const uint32_t interruptions = m_interruptions;
    while (*m_nextEvent >= 0 && *m_nextEvent < std::ssize(events)) {
        const Clip::Event& event = events[*m_nextEvent];
        if (a_forwards ? event.time > a_time : event.time < a_time)
            break;
        *m_nextEvent += a_forwards ? 1 : -1;
        // The action runs with the clip shown at the event's own time, not at the end of the step.
        m_time = event.time;
        Sample();
        if (Node* receiver = FindActionReceiver(*m_node, event.call.name))
            Guarded(event.call.name, [&] { receiver->CallAction(event.call.name, event.call.argument); });
        if (m_interruptions != interruptions || speed == 0)
            return false;
    }
    return true;
}

// Showing a node runs its hooks, which may start another clip here; the rest of this one is then dropped.
void ClipPlayback::Sample() const
{
    static const CopyMap kNoCopies;
    const std::shared_ptr<const Clip> clip = m_clip;
    for (size_t index = 0; index < m_bindings.size() && m_clip == clip; ++index) {
        // This is a copy, since writing a field may start another clip and clear m_bindings.
        const auto [target, field] = m_bindings[index];
        if (!target.IsAlive())
            continue;
        const Clip::Track& track = clip->tracks[index];
        const Vec4 channels = track.curve.EvaluateChannels(m_time);
        if (track.steps.empty())
            track.path.Write(field, channels);
        else
            field.Assign(track.steps[static_cast<size_t>(channels.x)].get(), kNoCopies);
    }
}

} // namespace cb
