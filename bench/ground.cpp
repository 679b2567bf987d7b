/*
 * Holds two keys to drive a truck through painted mud, one game second an iteration, so that
 * iterations over measured time give the speed; painting comes before the mud terrains are made.
 */
#include <benchmark/benchmark.h>

#include "support/patchwork.h"
#include "support/player.h"

namespace {

/// Circles in a bog, without drawing.
void TruckInMud(benchmark::State& state) {
    Player player;
    const Patchwork field;
    field.Paint("Mud", {{64, 64}, {128, 128}});
    field.manager->CreateMudTerrains();
    field.AddMule({88, 96});
    player.Hold(KeyCode::W);
    player.Hold(KeyCode::D);
    for (auto _ : state) player.Wait(1);
    state.counters["speed x-real-time"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TruckInMud)->Iterations(60);

}  // namespace
