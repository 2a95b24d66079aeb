// Plays one clip at a time on its node. It stops when it is disabled, and leaves what it animated as it is.
#pragma once

#include "engine/animation/ClipPlayback.h"

namespace cb {

class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& a_type);
    void CheckContent() const override;

    // Each starts from the beginning at speed 1, and shows the first frame at once.
    void Play();
    void PlayClip(std::shared_ptr<const Clip> a_clip);
    // One of `clips`, or `clip`. Throws when there is none of that name.
    void PlayNamed(const std::string& a_name);
    // `clip`, from its end.
    void PlayBackwards();

    void Stop() { m_playback.Stop(); }
    // A clip held at speed 0 is still playing.
    bool IsPlaying() const { return m_playback.IsPlaying(); }
    const Clip* CurrentClip() const { return m_playback.CurrentClip(); }

    float Speed() const { return m_playback.speed; }
    void SetSpeed(float a_speed) { m_playback.speed = a_speed; }
    float Length() const { return m_playback.Length(); }
    float Seconds() const { return m_playback.Seconds(); }

    // Shows the current clip, or `clip` before any was played, at a time or at a fraction of its length.
    void SampleAt(float a_seconds);
    void SampleAtFraction(float a_fraction);

    std::shared_ptr<const Clip> clip;
    std::vector<std::shared_ptr<const Clip>> clips;
    bool playOnEnable = false;
    ETimeBase timeBase = ETimeBase::Scaled;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void Prepare();

    ClipPlayback m_playback;
};

} // namespace cb
