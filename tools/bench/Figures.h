// The figures with which the benchmarks end. Each file of benchmarks declares its own, from what they measured.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace cb::bench {

struct Measurement {
    double nanoseconds = 0; // of CPU time for one iteration; the best of the repetitions
    std::map<std::string, double> counters;
};

// By the benchmark's name, with its arguments: "Frame/500".
using Measurements = std::map<std::string, Measurement>;

// Declared at namespace scope. A figure that asks at() for a benchmark that was filtered out is left out too.
struct Figure {
    Figure(std::string a_name, std::function<double(const Measurements&)> a_compute);
};

void PrintFigures(const Measurements& a_measurements);

} // namespace cb::bench
