/*
 * Draws a new random number between two bounds set in content at each call, and remembers none of
 * them.
 */
#include "core/utility/FloatRange.h"

#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace cb {

void FloatRange::Describe(Type<FloatRange>& a_type)
{
    a_type.Field("minValue", &FloatRange::minValue);
    a_type.Field("maxValue", &FloatRange::maxValue);
}

float FloatRange::GetValue() const
{
    return Random::Range(minValue, maxValue);
}

} // namespace cb
