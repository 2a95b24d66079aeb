// What the score of a match counts.
#pragma once

namespace cb {

enum class EScoreUnit { Points, Meters, Nutro, Buildings, Objectives, Waves, Kills, Time };

} // namespace cb
