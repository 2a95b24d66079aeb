// Counts the uses of operator new, which the benchmarks' program replaces.
#pragma once

#include <cstdint>

namespace cb::bench {

// Those of the calling thread so far.
uint64_t AllocationCount();

} // namespace cb::bench
