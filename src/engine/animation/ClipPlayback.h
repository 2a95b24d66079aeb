// One clip running on one node: what the clip player and the animator share.
#pragma once

#include "engine/animation/Clip.h"

namespace cb {

class ClipPlayback {
public:
    // Puts the time at 0, without showing it yet. A null clip has ended at once.
    void Start(std::shared_ptr<const Clip> a_clip, Node& a_node);
    void Stop();

    // Shows the new time and fires the events passed on the way, each with the clip shown at its own time. An event
    // may start another clip, stop this one, move its time or set its speed to 0: the step then ends there.
    void Advance(float a_seconds);
    void Sample() const;

    bool IsPlaying() const { return m_playing; }
    // Whether an end of the clip has been reached since it started, by a looping one too.
    bool HasReachedEnd() const { return m_reachedEnd; }
    const Clip* CurrentClip() const { return m_clip.get(); }
    float Length() const { return m_clip ? m_clip->length : 0; }
    float Seconds() const { return m_time; }
    // Events that are skipped do not fire; those at exactly this time will.
    void Seek(float a_seconds);

    float speed = 1; // Negative runs backwards.

private:
    struct Binding {
        Lifetime target;
        BoundField field;
    };

    bool FireEventsUpTo(float a_time, bool a_forwards);

    std::shared_ptr<const Clip> m_clip;
    Ref<Node> m_node;
    std::vector<Binding> m_bindings; // One for each track.
    float m_time = 0;
    std::optional<int> m_nextEvent; // In the direction of m_forwards; found anew after a seek or a turn.
    uint32_t m_interruptions = 0;
    bool m_forwards = true;
    bool m_playing = false;
    bool m_reachedEnd = false;
};

} // namespace cb
