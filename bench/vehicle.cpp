// How much faster than real time a truck laps the proving ground, through its bog and bumps, without drawing.
#include <benchmark/benchmark.h>

#include "content/ground/ground.h"
#include "content/world/landscape.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/vehicle/player_vehicle.h"
#include "support/autopilot.h"

namespace {

// Ten minutes of driving at 60 frames a second.
constexpr int kFrames = 10 * 60 * 60;

void DrivingTruck(benchmark::State& state) {
    Player player;
    const Landscape landscape = BuildLandscape("ProvingGround");
    AddSurfaces(landscape);
    const Trail& loop = landscape.TrailNamed("Loop");
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &Instantiate("Proving/Mule", loop.PoseAt(0) * Pose{kUp}));
    std::vector<Vec3> laps;
    // A point every 10 m, 799 in all, wrapped round the loop: on a loop of 1,000 m the point for
    // 1,010 m is the one at 10 m. They last for an average of about 13 m/s.
    for (int metres = 10; metres < 8000; metres += 10)
        laps.push_back(loop.PoseAt(Repeat(float(metres), loop.Length())).position);

    Autopilot autopilot(player, laps);
    for (auto _ : state) {
        autopilot.Step();
        player.Frames(1);
    }
    // The benchmark multiplies this by the iterations and divides by the elapsed time, which gives
    // seconds of play per real second: 600 s driven in 20 s shows as 30.
    state.counters["speed x_real_time"] = {Time::kFrame, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["driven m"] = 10.0 * double(autopilot.PointsPassed());
}
BENCHMARK(DrivingTruck)->Iterations(kFrames)->UseRealTime();

}  // namespace
