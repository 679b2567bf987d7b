// What it costs to put a vehicle in a scene: the first of its kind, whose meshes have to be made, and any later one.
#include "game/garage/fleet.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "support/player.h"

namespace {

/// As free roam makes it: loaded from its record, merged and painted.
double MillisecondsToCreate(const FleetEntry& entry) {
    const auto start = std::chrono::steady_clock::now();
    Node& vehicle = Instantiate(entry.TemplatePath());
    vehicle.Require<VehicleDataManager>().LoadVehicleData();
    vehicle.Require<BodyPartsSwitcher>().UpdateColor(true);
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    vehicle.DestroyNow();
    return taken.count();
}

void CreatingAVehicle(benchmark::State& state) {
    Player player;
    double first = 0;
    double later = 0;
    for (auto _ : state) {
        for (const FleetEntry& entry : Fleet::All()) {
            first = std::max(first, MillisecondsToCreate(entry));
            later = std::max(later, MillisecondsToCreate(entry));
        }
    }
    state.counters["slowest_first ms"] = first;
    state.counters["slowest_later ms"] = later;
}
BENCHMARK(CreatingAVehicle)->Iterations(1);

/// A vehicle's engine voice is made when it first drives, and shared by every later one of its sound set.
void MakingAnEngineVoice(benchmark::State& state) {
    Player player;
    double slowest = 0;
    for (auto _ : state) {
        for (const char* voice : {"DieselTruck", "GasTruckBigBlock", "GasTruck", "SideBySide", "Crawler", "ATV"}) {
            const auto start = std::chrono::steady_clock::now();
            Instantiate(std::string("Sounds/") + voice).DestroyNow();
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["slowest ms"] = slowest;
}
BENCHMARK(MakingAnEngineVoice)->Iterations(1);

}  // namespace
