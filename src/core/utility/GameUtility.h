// Chance rolls and the writing of scores. The rules for gains, in the player's data, share the namespace.
#pragma once

#include "core/EScoreUnit.h"

#include <cstdint>
#include <string>

namespace cb::GameUtility {

// a_chance is a percentage.
bool RollChance(uint32_t a_chance);

// "12 346", with a_precision decimals.
std::string SpacedScore(double a_score, int a_precision);

// "12 346 pts"; for Time, milliseconds as "1 : 23 . 45".
std::string GetFormattedScore(double a_score, EScoreUnit a_unit);

// The unit's text in the current language; empty for Time.
std::string GetScoreUnitStr(EScoreUnit a_unit);

} // namespace cb::GameUtility
