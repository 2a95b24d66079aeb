/*
 * Rolls percentage chances and turns scores into text. Time scores are split into minutes, seconds
 * and hundredths; the others become a grouped whole number followed by their localised unit.
 */
#include "core/utility/GameUtility.h"

#include "core/localization/LocalizationManager.h"
#include "core/utility/Tools.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace cb::GameUtility {

bool RollChance(uint32_t a_chance)
{
    // The comparison is strict, so a chance of 0 never succeeds.
    return static_cast<uint32_t>(Random::Integer(0, 100)) < a_chance;
}

std::string SpacedScore(double a_score, int a_precision)
{
    return FormatValue(a_score, Format("n{0}", a_precision), {.groupSeparator = " "});
}

std::string GetFormattedScore(double a_score, EScoreUnit a_unit)
{
    if (a_unit != EScoreUnit::Time)
        return SpacedScore(a_score, 0) + " " + GetScoreUnitStr(a_unit);

    // The score comes from the server, and may be anything.
    const auto time = static_cast<int64_t>(a_score > 0 ? std::min(a_score, 1e12) : 0);
    // The clamp above also turns NaN into 0, and keeps the minutes within 32 bits. 83456 ms splits
    // into 1, 23 and 456, and 456 / 10 leaves 45 hundredths.
    const std::vector<uint32_t> parts = Tools::Int64ToTimeSplits(time, ETimeFormat::MMSSMS);
    return Format("{0} : {1:00} . {2:00}", parts[0], parts[1], parts[2] / 10);
}

std::string GetScoreUnitStr(EScoreUnit a_unit)
{
    constexpr std::array kNames{"POINTS", "METERS", "NUTRO", "BUILDINGS", "OBJECTIVES", "WAVES", "KILLS"};
    // The names follow the order of the enumeration's values; a value past the last name gives an
    // empty text.
    const auto index = static_cast<size_t>(a_unit);
    return index < kNames.size() ? Loc(Format("KEY_SCORE_UNIT_{0}", kNames[index])) : "";
}

} // namespace cb::GameUtility
