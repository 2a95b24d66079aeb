// cardbattle-bench: runs the benchmarks, and ends with one "name value" line a figure.
#include "tools/bench/Figures.h"
#include "tools/bench/SessionFigures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& a_runs) override
    {
        ConsoleReporter::ReportRuns(a_runs);
        for (const Run& run : a_runs) {
            hasFailed |= run.error_occurred;
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;

            // Whatever else the machine is doing can only make a run slower.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            const auto [best, isFirst] = measurements.try_emplace(name);
            if (isFirst || nanoseconds < best->second.nanoseconds)
                best->second = {nanoseconds, {run.counters.begin(), run.counters.end()}};
        }
    }

    cb::bench::Measurements measurements;
    bool hasFailed = false;
};

} // namespace

int main(int a_count, char** a_arguments)
{
    // The figures of a session are measured in children of this program.
    if (a_count == 3 && std::string_view(a_arguments[1]) == "--measure")
        return cb::bench::Measure(a_arguments[2]);

    benchmark::Initialize(&a_count, a_arguments);
    if (benchmark::ReportUnrecognizedArguments(a_count, a_arguments))
        return 2;

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    cb::bench::PrintFigures(reporter.measurements);
    try {
        cb::bench::PrintSessionFigures();
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardbattle-bench: {}\n", error.what());
        return 1;
    }
    return reporter.hasFailed ? 1 : 0;
}
