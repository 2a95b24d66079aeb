// The figures of a whole session of play: the start, the panels, the memory of matches and the minimised window. Each
// is measured in a process of its own, so that what the benchmarks before it left behind counts for nothing.
#pragma once

#include <string_view>

namespace cb::bench {

// In a child process: measures and prints "name value" lines. Returns the exit status.
int Measure(std::string_view a_what);

// Runs the children and prints their figures.
void PrintSessionFigures();

} // namespace cb::bench
