/*
 * Converts milliseconds to text or parts and back, and compares real numbers. Both directions take
 * their units from LayoutOf, so a format's parts and its text stay in step. Split does the
 * division for the text and for the list of parts.
 */
#include "core/utility/Tools.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>

namespace cb::Tools {
namespace {

// Days, hours, minutes, seconds and milliseconds.
constexpr std::array<int64_t, 5> kUnits{86'400'000, 3'600'000, 60'000, 1000, 1};

// A run of consecutive entries in kUnits and the text that shows them. The default has no units
// and serves unknown formats.
struct TimeLayout {
    size_t firstUnit = 0;
    size_t unitCount = 0;
    const char* text = "No Time Format";

    std::span<const int64_t> Units() const { return std::span(kUnits).subspan(firstUnit, unitCount); }
};

TimeLayout LayoutOf(ETimeFormat a_format)
{
    // Indexed by the value of ETimeFormat, so the rows must keep the order of its members.
    constexpr std::array<TimeLayout, 6> kLayouts{{
        {0, 4, "{0}:{1:00}:{2:00}:{3:00}"},
        {1, 3, "{0:00}:{1:00}:{2:00}"},
        {2, 2, "{0:00}:{1:00}"},
        {0, 5, "{0}:{1:00}:{2:00}:{3:00}.{4:000}"},
        {1, 4, "{0:00}:{1:00}:{2:00}.{3:000}"},
        {2, 3, "{0:00}:{1:00}.{2:000}"},
    }};
    const auto index = static_cast<size_t>(a_format);
    return index < kLayouts.size() ? kLayouts[index] : TimeLayout{};
}

// In an array, since clocks on the screen ask for this all the time.
std::array<uint32_t, kUnits.size()> Split(int64_t a_time, ETimeFormat a_format)
{
    std::array<uint32_t, kUnits.size()> splits{};
    int64_t left = std::max<int64_t>(a_time, 0);
    for (size_t index = 0; const int64_t unit : LayoutOf(a_format).Units()) {
        // Each unit takes what it can and leaves the remainder to the next. 4,500,000 ms gives 1,
        // 15, 0 in HHMMSS, but 75, 0 in MMSS, where no larger unit comes first.
        splits.at(index++) = static_cast<uint32_t>(left / unit);
        left %= unit;
    }
    return splits;
}

} // namespace

std::string Int64ToTime(int64_t a_time, ETimeFormat a_format)
{
    std::array<FormatArg, kUnits.size()> splits;
    // All five slots are passed on; those past the format's units are 0 and have no placeholder in
    // the text.
    std::ranges::copy(Split(a_time, a_format), splits.begin());
    return FormatList(LayoutOf(a_format).text, splits);
}

std::vector<uint32_t> Int64ToTimeSplits(int64_t a_time, ETimeFormat a_format)
{
    const auto splits = Split(a_time, a_format);
    return {splits.begin(), splits.begin() + LayoutOf(a_format).unitCount};
}

int64_t TimeSplitsToInt64(const std::vector<uint32_t>& a_splits, ETimeFormat a_format)
{
    const std::span<const int64_t> units = LayoutOf(a_format).Units();
    int64_t time = 0;
    // Surplus parts are ignored. In MMSS, 1 and 30 give 60,000 + 30,000 = 90,000.
    for (size_t i = 0; i < units.size(); ++i)
        time += a_splits.at(i) * units[i];
    return time;
}

bool NearlyEqual(float a_a, float a_b, float a_epsilon)
{
    // Needed for equal infinities, whose difference is NaN, and for equal values with an epsilon
    // of 0.
    if (a_a == a_b)
        return true;
    const float difference = std::abs(a_a - a_b);
    if (a_a == 0 || a_b == 0)
        return difference < a_epsilon;
    // Relative to the sum of both sizes: 100 and 101 differ by 1 / 201, about 0.005.
    return difference / (std::abs(a_a) + std::abs(a_b)) < a_epsilon;
}

} // namespace cb::Tools
