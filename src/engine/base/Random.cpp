/*
 * Draws each number through Unit, which asks the installed source or else a 64-bit Mersenne
 * Twister, so replacing the source steers Range and Integer as well.
 */
#include "engine/base/Random.h"

#include <random>

namespace cb {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::function<double()> source;

} // namespace

double Random::Unit()
{
    return source ? source() : static_cast<double>(generator() >> 11) * 0x1p-53;
}

float Random::Range(float a_min, float a_max)
{
    return a_min + static_cast<float>(Unit()) * (a_max - a_min);
}

int Random::Integer(int a_min, int a_end)
{
    // Subtracted as doubles, since the difference of two ints may overflow an int. For 2 to 5 the
    // count is 3, and a Unit of 0.9 gives 2 + 2 = 4.
    const double count = static_cast<double>(a_end) - a_min;
    return count <= 0 ? a_min : static_cast<int>(a_min + static_cast<int64_t>(Unit() * count));
}

void Random::Seed(uint64_t a_seed)
{
    generator.seed(a_seed);
}

void Random::SetSource(std::function<double()> a_source)
{
    source = std::move(a_source);
}

} // namespace cb
