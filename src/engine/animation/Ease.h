// The shapes that a motion can take between its two ends.
#pragma once

namespace cb {

enum class EEase {
    Linear,
    Step,   // Holds the start until the end.
    Smooth, // Flat at both ends.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// a_progress is clamped to 0..1, and the ends give exactly 0 and 1.
float Eased(EEase a_ease, float a_progress);

} // namespace cb
