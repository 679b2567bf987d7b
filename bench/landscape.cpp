// How long a landscape takes, from its recipe to the end of the first frames, with nothing made beforehand.
#include "content/world/landscape.h"

#include <benchmark/benchmark.h>

#include "support/player.h"

namespace {

void Generate(benchmark::State& state, const char* name, bool backdrop = false) {
    for (auto _ : state) {
        Player player;
        const LandscapeRecipe recipe = LandscapeRecipe::Load(name);
        BuildLandscape(backdrop ? recipe.Backdrop() : recipe);
        player.Frames(2);
    }
}
BENCHMARK_CAPTURE(Generate, Map1NG, "Map1NG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, MapDesertNG, "MapDesertNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, jungle, "jungle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, backdrop, "rock_park", true)->Unit(benchmark::kMillisecond);

}  // namespace
