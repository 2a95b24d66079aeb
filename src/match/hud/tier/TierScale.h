// Where scores and tier thresholds fall on a gauge, as fractions of its length.
#pragma once

#include <cstdint>
#include <vector>

namespace cb {

// The side of the stars on which the gauge leaves an equal space; Raw spaces them by their scores.
enum class ESpacePosition { Equalized_Left, Equalized_Right, Equalized_Both, Raw, Equalized_None };

struct TierScale {
    // The index of the first threshold above a score, and the two scores around it.
    struct TierInfo {
        int index = -1;
        int32_t previous = 0;
        int32_t current = 0;
    };

    TierInfo GetTierInfo(int32_t a_value) const;
    float Fill(int32_t a_value) const;
    float StarFill(int a_star) const;
    int32_t StarLabel(int a_star) const;
    int SeparatorCount() const;
    float SeparatorFill(int a_separator) const;

    ESpacePosition spacePosition = ESpacePosition::Equalized_Left;
    std::vector<int32_t> steps;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int starCount = 0; // at most the number of steps
};

} // namespace cb
