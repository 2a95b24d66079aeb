// Random numbers for looks and sounds, never for secrets. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace cb {

class Random {
public:
    // From 0 up to, not including, 1.
    static double Unit();
    static float Range(float a_min, float a_max);
    // From a_min up to, not including, a_end; a_min when the range is empty.
    static int Integer(int a_min, int a_end);

    // One element of a list; throws when it is empty.
    template <class List>
    static decltype(auto) Pick(List& a_list)
    {
        return a_list.at(static_cast<size_t>(Integer(0, static_cast<int>(a_list.size()))));
    }

    static void Seed(uint64_t a_seed);
    // Replaces the source of Unit; an empty function brings the generator back.
    static void SetSource(std::function<double()> a_source);
};

} // namespace cb
