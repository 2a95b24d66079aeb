// Follows the camera clip that opens a match, as the clients play it: its pauses, and the votes to skip it.
#pragma once

#include <cstdint>
#include <span>

namespace cb::server {

// The clips of every map, by their index in its cinematic animator.
enum class ECinematic : uint8_t { OpeningFromLeft, OpeningFromRight, Briefing, FallOfRightFort, FallOfLeftFort };

class Opening {
public:
    // A briefing stops for each line of its dialogue; a sweep over the field just plays.
    enum class EKind { Sweep, Briefing };

    Opening(EKind a_kind, int64_t a_now);

    ECinematic ClipFor(uint8_t a_team) const;

    // True once for each pause, when the player has had time to see its line.
    bool ShouldAllowResume(int64_t a_now);
    void Resume(int64_t a_now);

    bool IsOver(int64_t a_now) const;

private:
    EKind m_kind;
    std::span<const int64_t> m_stretches; // ms: what is left to play, cut at the pauses
    int64_t m_stretchStartedAt;
    bool m_mayResume = false;
};

} // namespace cb::server
