/*
 * Wraps a ClipPlayback as a component that content and code can start by clip or by name. The
 * animation phase drives it between OnEnable and OnDisable. The sampling calls also work before
 * anything was played, because Prepare first binds the default clip and holds it stopped.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace cb {

void ClipPlayer::Describe(Type<ClipPlayer>& a_type)
{
    a_type.Field("clip", &ClipPlayer::clip);
    a_type.Field("clips", &ClipPlayer::clips);
    a_type.Field("playOnEnable", &ClipPlayer::playOnEnable);
    a_type.Field("timeBase", &ClipPlayer::timeBase);
    a_type.Action("PlayClip", &ClipPlayer::PlayNamed);
}

void ClipPlayer::CheckContent() const
{
    if (clip)
        clip->CheckAgainst(GetNode());
    for (const auto& other : clips) {
        if (other)
            other->CheckAgainst(GetNode());
    }
}

void ClipPlayer::Play()
{
    PlayClip(clip);
}

void ClipPlayer::PlayClip(std::shared_ptr<const Clip> a_clip)
{
    m_playback.Start(std::move(a_clip), GetNode());
    // Start leaves the speed alone, so one left by SetSpeed or PlayBackwards is undone here.
    m_playback.speed = 1;
    m_playback.Sample();
}

void ClipPlayer::PlayNamed(const std::string& a_name)
{
    const auto isNamed = [&a_name](const auto& a_clip) { return a_clip && a_clip->Name() == a_name; };
    // The list is searched before `clip`, and an empty name that matches nothing there plays
    // `clip`.
    if (const auto found = std::ranges::find_if(clips, isNamed); found != clips.end())
        PlayClip(*found);
    else if (a_name.empty() || isNamed(clip))
        Play();
    else
        throw DataError(GetNode().Path() + " has no clip \"" + a_name + "\"");
}

void ClipPlayer::PlayBackwards()
{
    m_playback.Start(clip, GetNode());
    m_playback.speed = -1;
    // Moves to the end, from where the negative speed runs down to 0.
    SampleAtFraction(1);
}

void ClipPlayer::SampleAt(float a_seconds)
{
    Prepare();
    m_playback.Seek(a_seconds);
    m_playback.Sample();
}

void ClipPlayer::SampleAtFraction(float a_fraction)
{
    // Length is 0 until a clip is current, so this has to come first. Fraction 0.25 of a 2 second
    // clip then shows 0.5 seconds.
    Prepare();
    SampleAt(a_fraction * Length());
}

void ClipPlayer::OnEnable()
{
    Stage::Current().On(EPhase::Animation).Connect(*this, &ClipPlayer::Advance);
    if (playOnEnable && !IsPlaying())
        Play();
}

void ClipPlayer::OnDisable()
{
    Stage::Current().On(EPhase::Animation).Disconnect(*this);
    Stop();
}

void ClipPlayer::Advance()
{
    m_playback.Advance(Time::Delta(timeBase));
}

void ClipPlayer::Prepare()
{
    if (CurrentClip())
        return;
    m_playback.Start(clip, GetNode());
    // Stopped but still bound, the clip can be sampled while Advance leaves it where it is.
    Stop();
}

} // namespace cb
