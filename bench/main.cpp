// Runs the benchmarks and prints one "name value unit" line for each figure.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "key_pilot.h"
#include "support/remote_player.h"

namespace {

/// A benchmark with counters reports those, each named "figure unit"; any other reports its time per iteration.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            if (run.counters.empty()) {
                fmt::print("{} {:.4g} {}\n", name, run.GetAdjustedRealTime(), GetTimeUnitString(run.time_unit));
            }
            for (const auto& [label, counter] : run.counters) {
                const size_t space = label.find(' ');
                fmt::print("{}.{} {:.4g} {}\n", name, label.substr(0, space), counter.value, label.substr(space + 1));
            }
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    RemotePlayer::ServeIfAsked(argc, argv);
    DriveOnKeysIfAsked(argc, argv);
    setenv("LP_NUM_THREADS", "8", 0);  // Mesa's software rasteriser: figures from different machines can be compared.
    Log::PrintFrom(Log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
}
