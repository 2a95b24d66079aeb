/*
 * Turns scores, stars and separators into fractions of a gauge. GetTierInfo finds the thresholds
 * around a score, and Fill spreads the progress between them over spaces that are equal, or half
 * as wide at the ends for Equalized_Both. StarFill and SeparatorFill place the marks by the same
 * spacing mode. Raw ignores equal spaces and measures from minValue to maxValue.
 */
#include "match/hud/tier/TierScale.h"

#include "engine/base/Math.h"

namespace cb {
namespace {

using enum ESpacePosition;

float Share(float a_part, int a_whole)
{
    // Avoids a division by zero, as for a lone star under Equalized_None, where the whole is 0.
    return a_whole > 0 ? a_part / static_cast<float>(a_whole) : 0.0f;
}

float Progress(int32_t a_from, int32_t a_to, int32_t a_value)
{
    return InverseLerp(static_cast<float>(a_from), static_cast<float>(a_to), static_cast<float>(a_value));
}

} // namespace

TierScale::TierInfo TierScale::GetTierInfo(int32_t a_value) const
{
    TierInfo tier{.previous = minValue, .current = minValue};
    if (steps.empty())
        return tier;
    for (const int32_t step : steps) {
        // With a minimum of 0 and steps 100 and 300, a score of 150 gives index 1 between 100 and
        // 300. A score equal to a step counts as having reached it.
        tier = {tier.index + 1, tier.current, step};
        if (a_value < step)
            return tier;
    }
    ++tier.index;
    // Equalized_Left has no space after the last star, so it keeps the last pair of steps; the
    // others go on from the last step to maxValue.
    return spacePosition == Equalized_Left ? tier : TierInfo{tier.index, steps.back(), maxValue};
}

float TierScale::Fill(int32_t a_value) const
{
    if (starCount <= 0)
        return 0;
    const TierInfo tier = GetTierInfo(a_value);
    const float index = static_cast<float>(tier.index);
    const float progress = Progress(tier.previous, tier.current, a_value);
    switch (spacePosition) {
    case Equalized_Left:
        // With two stars at 100 and 300, a score of 150 is a quarter into the second space: 1.25 /
        // 2 = 0.625.
        return Clamp01(Share(index + progress, starCount));
    case Equalized_Right:
        // Below the first threshold the sum is not above 0 and the gauge stays empty. The score of
        // 150 gives 0.25 / 2 = 0.125.
        return Clamp01(Share(index - 1 + progress, starCount));
    case Equalized_None:
        // A lone star has no space to cross.
        return starCount == 1 ? Clamp01(index) : Clamp01(Share(index - 1 + progress, starCount - 1));
    case Equalized_Both:
        // The first and the last space are half as wide as the others.
        if (tier.index == 0)
            return Share(progress / 2, starCount);
        return Clamp01(Share(index - 0.5f + (tier.index == starCount ? progress / 2 : progress), starCount));
    case Raw:
        break;
    }
    return Progress(minValue, maxValue, a_value);
}

float TierScale::StarFill(int a_star) const
{
    if (spacePosition != Equalized_Right)
        return SeparatorFill(a_star);
    return a_star == starCount - 1 ? 1.0f : Share(static_cast<float>(a_star), starCount);
}

int32_t TierScale::StarLabel(int a_star) const
{
    if (spacePosition != Equalized_Right)
        return steps.at(a_star);
    return a_star == starCount - 1 ? maxValue : steps.at(a_star + 1);
}

int TierScale::SeparatorCount() const
{
    const bool endsOnStar = spacePosition == Equalized_Left || spacePosition == Equalized_Right;
    // Three stars need two separators when an end of the gauge has no space of its own. The lower
    // limit covers a scale without stars.
    return std::max(endsOnStar ? starCount - 1 : starCount, 0);
}

float TierScale::SeparatorFill(int a_separator) const
{
    const float index = static_cast<float>(a_separator);
    if (spacePosition == Raw)
        return Progress(minValue, maxValue, steps.at(a_separator));
    if (spacePosition == Equalized_None)
        return Share(index, starCount - 1);
    // Two stars stand at 0.25 and 0.75 under Equalized_Both, and at 0.5 and 1 under
    // Equalized_Left.
    return Share(index + (spacePosition == Equalized_Both ? 0.5f : 1.0f), starCount);
}

} // namespace cb
