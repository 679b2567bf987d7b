// How fast a landscape with a truck in it is drawn, at 1280x720 and with whatever draws on this machine.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "engine/heightfield/terrain.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/level_driver.h"
#include "support/player.h"
#include "support/test_track.h"

namespace {

/// As many others as a room holds, ahead of the camera.
void ParkOthers() {
    const Pose eye = Camera::Main()->node.WorldPose();
    float ahead = 9;
    for (const char* id : {"Ranchhand", "Scarab", "Mastodon", "Juggernaut"}) {
        const Vec3 place = eye * Vec3(ahead < 16 ? -3 : 3, 0, ahead);
        ahead += 5;
        ParkVehicle(id, {Terrain::Active()->OnGround(place)});
    }
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// Times the drawing of one frame after another, as the game plays on. On a quiet machine that draws in software, the
/// thread that hands over the draws sets the pace, so its own time is a figure too.
void TimeDrawing(benchmark::State& state, Player& player) {
    player.Look();
    // The median leaves out the frames that build a shader, and those that another program held up.
    std::vector<double> seconds;
    std::vector<double> handing;   // Milliseconds of this thread.
    std::vector<double> updating;  // Milliseconds of this thread in the frame's update, drawing left out.
    const std::clock_t processorAtStart = std::clock();
    for ([[maybe_unused]] auto _ : state) {
        const double updateAtStart = ThreadMilliseconds();
        player.Frames(1);
        updating.push_back(ThreadMilliseconds() - updateAtStart);
        const auto start = std::chrono::steady_clock::now();
        const double threadAtStart = ThreadMilliseconds();
        Renderer::DrawFrame();
        Renderer::Finish();
        handing.push_back(ThreadMilliseconds() - threadAtStart);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    std::ranges::sort(handing);
    std::ranges::sort(updating);
    state.counters["main_thread ms"] = handing[handing.size() / 2];
    state.counters["update ms"] = updating[updating.size() / 2];
    state.counters["rate frames/s"] = 1 / seconds[seconds.size() / 2];
    state.counters["processor ms"] = 1000.0 * (std::clock() - processorAtStart) / CLOCKS_PER_SEC / seconds.size();
    state.counters["draws calls"] = Renderer::LastFrame().draws;
    state.counters["triangles thousand"] = Renderer::LastFrame().triangles / 1000.0;
}

void Draw(benchmark::State& state, int quality, bool crowded, const char* scene = "ProvingGround") {
    Random::Shared() = Random(1);  // The same spawn point in every run.
    Player player(scene);
    player.Wait(1);
    if (crowded) ParkOthers();
    Screen::SetQuality(quality);
    player.Wait(1);
    player.Look();
    if (!crowded) player.Hold(KeyCode::W);
    TimeDrawing(state, player);
}

/// A level of the jungle, as the career plays it.
void DrawCareerLevel(benchmark::State& state) {
    Player player;
    StartLevel(player, 1, 4);
    player.Look();
    player.Hold(KeyCode::W);
    TimeDrawing(state, player);
}

BENCHMARK_CAPTURE(Draw, quality3, 3, false)->Iterations(200);
BENCHMARK_CAPTURE(Draw, quality3_five_vehicles, 3, true)->Iterations(200);
BENCHMARK_CAPTURE(Draw, quality0, 0, false)->Iterations(200);
BENCHMARK_CAPTURE(Draw, free_roam_quality3, 3, false, "Map1NG")->Iterations(200);
BENCHMARK_CAPTURE(Draw, free_roam_quality0, 0, false, "Map1NG")->Iterations(200);
BENCHMARK_CAPTURE(Draw, free_roam_quality5, 5, false, "Map1NG")->Iterations(200);
BENCHMARK(DrawCareerLevel)->Name("Draw/career_level")->Iterations(200);

}  // namespace
