// How much faster than real time a truck can be driven over hills, without drawing.
#include <benchmark/benchmark.h>

#include "engine/scene/time.h"
#include "game/vehicle/player_vehicle.h"
#include "support/autopilot.h"

namespace {

void DrivingTruck(benchmark::State& state) {
    Player player("ProvingGround");
    const Vec3 start = PlayerVehicle::Root()->Position();
    std::vector<Vec3> laps;
    for (int i = 0; i < 400; ++i) laps.push_back(start + kForward * (i % 2 == 0 ? -120.0f : 0.0f));
    Autopilot autopilot(player, laps);
    for (auto _ : state) {
        autopilot.Step();
        player.Frames(1);
    }
    state.counters["speed x_real_time"] = {Time::kFrame, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DrivingTruck)->Iterations(60 * 600)->UseRealTime();

}  // namespace
