// How long a career level's scene takes, from nothing to the end of its first frames.
#include <benchmark/benchmark.h>

#include "support/level_driver.h"

namespace {

void BuildLevel(benchmark::State& state, int mode, int level) {
    for (auto _ : state) {
        Player player;
        OpenLevel(player, mode, level);
    }
}
BENCHMARK_CAPTURE(BuildLevel, rock_park_10, 0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevel, jungle_1, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevel, jungle_10, 1, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevel, snow_10, 2, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevel, desert_10, 3, 9)->Unit(benchmark::kMillisecond);

}  // namespace
