// Durations as text and as parts, and the comparison of real numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

enum class ETimeFormat { DDHHMMSS, HHMMSS, MMSS, DDHHMMSSMS, HHMMSSMS, MMSSMS };

// Times are in milliseconds; a negative one counts as 0.
namespace Tools {

// The leading part is not bounded: 75 minutes read "75:00" in MMSS.
std::string Int64ToTime(int64_t a_time, ETimeFormat a_format);

// The parts that the format names, largest first; empty for an unknown format.
std::vector<uint32_t> Int64ToTimeSplits(int64_t a_time, ETimeFormat a_format);

// The inverse of Int64ToTimeSplits. Throws when parts are missing.
int64_t TimeSplitsToInt64(const std::vector<uint32_t>& a_splits, ETimeFormat a_format);

// a_epsilon is relative, except next to zero.
bool NearlyEqual(float a_a, float a_b, float a_epsilon);

} // namespace Tools

} // namespace cb
