// What a frame of a crowded match costs, against the least that drawing so many animated figures could.
#include "tools/bench/Allocations.h"
#include "tools/bench/CrowdedMatch.h"
#include "tools/bench/Figures.h"

#include <benchmark/benchmark.h>

namespace cb::bench {
namespace {

constexpr int kUnitCount = 500;
constexpr int kRepetitions = 7;

void Frame(benchmark::State& a_state)
{
    CrowdedMatch match(static_cast<int>(a_state.range(0)));
    uint64_t allocations = 0;
    size_t drawCalls = 0;
    for (auto _ : a_state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        const uint64_t before = AllocationCount();
        match.PlayFrame();
        allocations += AllocationCount() - before;
        drawCalls = std::max(drawCalls, match.Drawn().Calls().size());
    }
    a_state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    a_state.counters["calls"] = static_cast<double>(drawCalls);
    a_state.counters["vertices"] = static_cast<double>(match.Drawn().Vertices().size());
}

// Rotates, moves and writes 200 vertices for each unit, from and to flat arrays.
void FrameFloor(benchmark::State& a_state)
{
    std::array<DrawVertex, 200> figure{};
    for (float angle = 0; DrawVertex & vertex : figure)
        vertex.position = Direction(angle++);
    std::vector<DrawVertex> written(kUnitCount * figure.size());

    float angle = 0;
    for (auto _ : a_state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        DrawVertex* out = written.data();
        for (int unit = 0; unit < kUnitCount; ++unit) {
            const Affine place = Affine::From(Vec2(unit, angle), angle + static_cast<float>(unit), Vec2(1));
            for (const DrawVertex& vertex : figure) {
                *out = vertex;
                out++->position = place.Point(vertex.position);
            }
        }
        angle = std::fmod(angle + 1, 360.0f);
        benchmark::DoNotOptimize(written.data());
        benchmark::ClobberMemory();
    }
}

// A fixed number of frames, since each try at finding one would start the game again.
BENCHMARK(Frame)->Arg(kUnitCount)->Arg(int64_t{4} * kUnitCount)->Iterations(150)->Repetitions(kRepetitions);
BENCHMARK(FrameFloor)->MinTime(0.1)->Repetitions(kRepetitions);

const Figure frameMs("frame_ms_500",
                     [](const Measurements& a_measured) { return a_measured.at("Frame/500").nanoseconds / 1e6; });

const Figure frameVsFloor("frame_vs_floor_500", [](const Measurements& a_measured) {
    return a_measured.at("Frame/500").nanoseconds / a_measured.at("FrameFloor").nanoseconds;
});

const Figure frameGrowth("frame_growth_2000_vs_500", [](const Measurements& a_measured) {
    return a_measured.at("Frame/2000").nanoseconds / a_measured.at("Frame/500").nanoseconds;
});

const Figure frameAllocations("frame_allocations_500", [](const Measurements& a_measured) {
    return a_measured.at("Frame/500").counters.at("allocations");
});

const Figure drawCalls("draw_calls_500",
                       [](const Measurements& a_measured) { return a_measured.at("Frame/500").counters.at("calls"); });

} // namespace
} // namespace cb::bench
